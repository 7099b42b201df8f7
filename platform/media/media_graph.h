#pragma once
// MediaGraph: one media file played through a GStreamer playbin, driven the way a player window drives a
// play graph: render the file, run, pause, stop, seek, read the state, and take the graph's events from
// its queue. The graph tells a window that events are waiting by posting it a message of the caller's
// choosing; the window then drains the queue on its own thread. Pictures go to a VideoOutput, which the
// graph places in an owner window of the layer.
//
//     media::MediaGraph graph;
//     graph.SetOwner(player);
//     if (graph.RenderFile(path) == media::kOk) {
//         graph.SetNotifyWindow(hwnd, WM_GRAPHNOTIFY, 0);
//         graph.Run();
//     }
//
// Every call answers kOk or kFailed. Positions are in units of 100 ns.

#include "platform/base/win_types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;
typedef struct _GstMessage GstMessage;

namespace media {

constexpr long kOk = 0;
constexpr long kFailed = long(0x80004005);
constexpr long kNoEvent = long(0x80004004); // GetEvent: the queue is empty

// Event codes of the queue.
constexpr long EC_COMPLETE = 1; // the file played to its end
constexpr long EC_ERRORABORT = 3; // playback stopped on an error

enum class GraphState { Stopped, Paused, Running };

// Where a graph's pictures and sound go.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;
    // The sinks the graph renders into; the graph takes its own reference.
    virtual GstElement* VideoSink() = 0;
    virtual GstElement* AudioSink() = 0;
    // Shows the pictures over the client area of owner; nullptr takes them off the screen.
    virtual void SetOwner(HWND owner) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// Makes the output of each new graph; the default plays into sinks that show nothing, in real time.
using VideoOutputFactory = std::function<std::unique_ptr<VideoOutput>()>;
void SetVideoOutputFactory(VideoOutputFactory factory);

class MediaGraph {
public:
    MediaGraph();
    ~MediaGraph();
    MediaGraph(const MediaGraph&) = delete;
    MediaGraph& operator=(const MediaGraph&) = delete;

    // Builds the graph for the file (a POSIX path) and waits until it shows its first frame, stopped.
    long RenderFile(const std::string& path);
    long Run();
    long Pause();
    // Stops where it is; the picture shown stays.
    long Stop();
    // Shows the frame at the current position, then stops.
    long StopWhenReady();
    // The state the graph is in, after waiting up to timeoutMs for a change under way.
    long GetState(DWORD timeoutMs, GraphState* state);
    long SetCurrentPosition(std::int64_t position);
    long GetCurrentPosition(std::int64_t* position) const;
    long GetDuration(std::int64_t* duration) const;

    // Events: window gets message (wParam 0, lParam param) each time one is queued; nullptr stops that.
    long SetNotifyWindow(HWND window, UINT message, LPARAM param);
    // The oldest queued event, without waiting: kNoEvent when there is none.
    long GetEvent(long* code);

    // The owner window of the pictures; nullptr takes them off the screen. Named before RenderFile, the
    // pictures are in their place from the first frame on (a desktop sink without an owner then would
    // show them in a window of its own).
    long SetOwner(HWND owner);
    long SetVisible(bool visible);

private:
    static int OnBusMessage(GstBus* bus, GstMessage* message, void* self);
    void QueueEvent(long code);
    long SetGstState(int state, GraphState ours);
    void TearDown();

    std::unique_ptr<VideoOutput> m_output;
    GstElement* m_playbin { nullptr };
    GraphState m_state { GraphState::Stopped };
    std::mutex m_eventMutex;
    std::deque<long> m_events;
    HWND m_notifyWindow { nullptr };
    UINT m_notifyMessage { 0 };
    LPARAM m_notifyParam { 0 };
};

} // namespace media
