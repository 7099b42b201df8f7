/*
 * Plays one file through a playbin and keeps the player's own state beside GStreamer's, because
 * stopped and paused are both PAUSED to the pipeline. RenderFile has to succeed before the
 * transport, seek and query calls can; until then they answer kFailed. End and error messages
 * arrive on GStreamer's threads and become codes in a queue, which a mutex shares with the thread
 * that calls GetEvent and SetNotifyWindow.
 */
#include "platform/media/media_graph.h"

#include "platform/wnd/window_api.h"

#include <gst/gst.h>

namespace media {

namespace {

    // How long RenderFile waits for the first frame, and a state change may take. A file that cannot be
    // shown fails at once; only a slow start waits, and the first start of a process loads the decoders'
    // plugins, which on a busy machine took over ten seconds.
    constexpr GstClockTime kPrerollWait = 30 * GST_SECOND;
    // One position unit is 100 ns: seeks multiply by this and queries divide by it, so 10,000,000
    // units are 1,000,000,000 ns, one second.
    constexpr std::int64_t kUnitsPerNanosecond = 100;

    // Sinks that show nothing but take the stream at the pace of the clock, as a screen would.
    class SilentOutput : public VideoOutput {
    public:
        GstElement* VideoSink() override { return Sink(); }
        GstElement* AudioSink() override { return Sink(); }
        void SetOwner(HWND) override { }
        void SetVisible(bool) override { }

    private:
        static GstElement* Sink()
        {
            // Without sync a fakesink takes buffers as fast as they are decoded, and the end of
            // the file would be reported far too early.
            GstElement* sink = gst_element_factory_make("fakesink", nullptr);
            if (sink)
                g_object_set(sink, "sync", TRUE, nullptr);
            return sink;
        }
    };

    VideoOutputFactory& Factory()
    {
        // Built on first use, so a factory can be set at any point of the start-up; a graph reads
        // it once, in its constructor.
        static VideoOutputFactory factory;
        return factory;
    }

    std::unique_ptr<VideoOutput> CreateOutput()
    {
        if (Factory())
            return Factory()();
        return std::make_unique<SilentOutput>();
    }

} // namespace

void SetVideoOutputFactory(VideoOutputFactory factory) { Factory() = std::move(factory); }

MediaGraph::MediaGraph()
{
    // Comes before CreateOutput, since outputs may make GStreamer elements; calling it again for
    // later graphs does no harm.
    gst_init(nullptr, nullptr);
    m_output = CreateOutput();
}

MediaGraph::~MediaGraph()
{
    // The window is forgotten first, so that nothing queued during the teardown is posted to it;
    // the pipeline then stops before its pictures lose their owner.
    SetNotifyWindow(nullptr, 0, 0);
    TearDown();
    m_output->SetOwner(nullptr);
}

long MediaGraph::RenderFile(const std::string& path)
{
    // A graph takes one file; after a failed attempt m_playbin is null again and another may be
    // tried.
    if (m_playbin)
        return kFailed;
    gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
    if (!uri)
        return kFailed;
    m_playbin = gst_element_factory_make("playbin", nullptr);
    if (!m_playbin) {
        g_free(uri);
        return kFailed;
    }
    gst_object_ref_sink(m_playbin);
    g_object_set(m_playbin, "uri", uri, nullptr);
    g_free(uri);
    // With no sink given, playbin picks one of its own.
    if (GstElement* sink = m_output->VideoSink())
        g_object_set(m_playbin, "video-sink", sink, nullptr);
    if (GstElement* sink = m_output->AudioSink())
        g_object_set(m_playbin, "audio-sink", sink, nullptr);
    GstBus* bus = gst_element_get_bus(m_playbin);
    // The handler runs inside the posting call, so events arrive without a GLib main loop watching
    // the bus. It is set before the first state change, so that errors while loading are queued
    // too.
    gst_bus_set_sync_handler(bus, reinterpret_cast<GstBusSyncHandler>(&MediaGraph::OnBusMessage), this, nullptr);
    gst_object_unref(bus);
    // PAUSED makes the sinks take their first frame. The change usually goes on in the background,
    // so the second call waits for it; running out of time answers ASYNC, which counts as failure
    // here.
    if (gst_element_set_state(m_playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE
        || gst_element_get_state(m_playbin, nullptr, nullptr, kPrerollWait) != GST_STATE_CHANGE_SUCCESS) {
        // Nothing of a graph that cannot show the file stays: every later call fails.
        TearDown();
        return kFailed;
    }
    m_state = GraphState::Stopped;
    return kOk;
}

void MediaGraph::TearDown()
{
    if (m_playbin) {
        // NULL ends the streaming threads, which use this object through the handler; only then
        // are the handler and the playbin let go.
        gst_element_set_state(m_playbin, GST_STATE_NULL);
        if (GstBus* bus = gst_element_get_bus(m_playbin)) {
            gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
            gst_object_unref(bus);
        }
        gst_object_unref(m_playbin);
        m_playbin = nullptr;
    }
}

// Called on the thread that posts the message, often a streaming thread of the graph.
int MediaGraph::OnBusMessage(GstBus*, GstMessage* message, void* self)
{
    auto* graph = static_cast<MediaGraph*>(self);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        graph->QueueEvent(EC_COMPLETE);
        break;
    case GST_MESSAGE_ERROR:
        graph->QueueEvent(EC_ERRORABORT);
        break;
    default:
        break;
    }
    return GST_BUS_DROP;
}

void MediaGraph::QueueEvent(long code)
{
    // The code is in the queue before the message goes out, so the window finds it there. With no
    // window it stays queued until SetNotifyWindow names one.
    std::lock_guard lock(m_eventMutex);
    m_events.push_back(code);
    if (m_notifyWindow)
        ::PostMessage(m_notifyWindow, m_notifyMessage, 0, m_notifyParam);
}

long MediaGraph::SetGstState(int state, GraphState ours)
{
    // Success may only mean that the change has begun; m_state already holds the state asked for,
    // and stays as it was on failure.
    if (!m_playbin || gst_element_set_state(m_playbin, GstState(state)) == GST_STATE_CHANGE_FAILURE)
        return kFailed;
    m_state = ours;
    return kOk;
}

long MediaGraph::Run() { return SetGstState(GST_STATE_PLAYING, GraphState::Running); }

long MediaGraph::Pause() { return SetGstState(GST_STATE_PAUSED, GraphState::Paused); }

// Not NULL or READY, which would lose the position and the frame; only m_state tells this from
// Pause.
long MediaGraph::Stop() { return SetGstState(GST_STATE_PAUSED, GraphState::Stopped); }

long MediaGraph::StopWhenReady()
{
    if (Stop() != kOk)
        return kFailed;
    // Waits for a pending seek or pause to bring its frame; the result is ignored, so a slow one
    // still answers kOk.
    gst_element_get_state(m_playbin, nullptr, nullptr, kPrerollWait);
    return kOk;
}

long MediaGraph::GetState(DWORD timeoutMs, GraphState* state)
{
    if (!m_playbin)
        return kFailed;
    // Only a failed change is an error: when the time runs out, the answer is kOk with the state
    // last asked for.
    if (gst_element_get_state(m_playbin, nullptr, nullptr, GstClockTime(timeoutMs) * GST_MSECOND)
        == GST_STATE_CHANGE_FAILURE)
        return kFailed;
    *state = m_state;
    return kOk;
}

long MediaGraph::SetCurrentPosition(std::int64_t position)
{
    if (!m_playbin || position < 0)
        return kFailed;
    // FLUSH drops what is already queued so the jump shows at once; ACCURATE goes to the exact
    // time instead of a nearby key frame. Position 25,000,000 becomes 2,500,000,000 ns, 2.5
    // seconds.
    auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    return gst_element_seek_simple(m_playbin, GST_FORMAT_TIME, flags, position * kUnitsPerNanosecond) ? kOk : kFailed;
}

long MediaGraph::GetCurrentPosition(std::int64_t* position) const
{
    gint64 nanoseconds = 0;
    // On failure the caller's variable is left untouched.
    if (!m_playbin || !gst_element_query_position(m_playbin, GST_FORMAT_TIME, &nanoseconds))
        return kFailed;
    *position = nanoseconds / kUnitsPerNanosecond;
    return kOk;
}

long MediaGraph::GetDuration(std::int64_t* duration) const
{
    gint64 nanoseconds = 0;
    if (!m_playbin || !gst_element_query_duration(m_playbin, GST_FORMAT_TIME, &nanoseconds))
        return kFailed;
    *duration = nanoseconds / kUnitsPerNanosecond;
    return kOk;
}

long MediaGraph::SetNotifyWindow(HWND window, UINT message, LPARAM param)
{
    // The lock keeps a streaming thread from seeing a new window with the old message. Several
    // waiting events are announced by a single message, so the window must call GetEvent until it
    // answers kNoEvent.
    std::lock_guard lock(m_eventMutex);
    m_notifyWindow = window;
    m_notifyMessage = message;
    m_notifyParam = param;
    // Events queued before a window was named are announced now.
    if (window && !m_events.empty())
        ::PostMessage(window, message, 0, param);
    return kOk;
}

long MediaGraph::GetEvent(long* code)
{
    std::lock_guard lock(m_eventMutex);
    if (m_events.empty())
        return kNoEvent;
    *code = m_events.front();
    m_events.pop_front();
    return kOk;
}

long MediaGraph::SetOwner(HWND owner)
{
    m_output->SetOwner(owner);
    return kOk;
}

long MediaGraph::SetVisible(bool visible)
{
    m_output->SetVisible(visible);
    return kOk;
}

} // namespace media
