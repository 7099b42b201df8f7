/*
 * Encodes a moving ball to a WMV file through a GStreamer pipeline described as text. WriteTestWmv
 * builds the pipeline and hangs a probe on the encoder's output pad, then RunToEnd plays it until
 * it ends or fails. The probe learns the time base from the segment event, which precedes the
 * buffers, and subtracts it from each buffer's stamps before the muxer sees them.
 */
#include "tools/mkvideo/wmv_writer.h"

#include <gst/gst.h>

#include <cstdio>

namespace mkvideo {

namespace {

    // The encoder stamps its frames 1000 hours late (so that no decoding time is ever negative), and the
    // ASF muxer takes those stamps as they are: the file would claim to last 1000 hours and carry an index of
    // 20 MB. The stamps are moved back to start at 0 on their way to the muxer.
    GstPadProbeReturn RebaseTimestamps(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* base = static_cast<GstClockTime*>(data);
        if (info->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
            GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
            if (GST_EVENT_TYPE(event) != GST_EVENT_SEGMENT)
                return GST_PAD_PROBE_OK;
            const GstSegment* segment = nullptr;
            // The segment belongs to the event, so its start is read before the event is released
            // below.
            gst_event_parse_segment(event, &segment);
            *base = segment->start;
            GstSegment rebased;
            gst_segment_init(&rebased, GST_FORMAT_TIME);
            // The probe replaces the event: it drops the old one and puts a segment starting at 0
            // in its place, so that the segment agrees with the moved stamps.
            gst_event_unref(event);
            GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_segment(&rebased);
            return GST_PAD_PROBE_OK;
        }
        // Making the buffer writable may yield a copy, so the result has to be put back into the
        // probe's info at the end.
        GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        for (GstClockTime* stamp : { &GST_BUFFER_PTS(buffer), &GST_BUFFER_DTS(buffer) }) {
            // With a base of 1000 hours, a stamp of 1000 hours and 0.3 seconds becomes 0.3
            // seconds. Clock times are unsigned: a stamp below the base is set to 0, as the
            // subtraction would wrap to a huge time.
            if (GST_CLOCK_TIME_IS_VALID(*stamp))
                *stamp = *stamp >= *base ? *stamp - *base : 0;
        }
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        return GST_PAD_PROBE_OK;
    }

    // Runs the pipeline to its end; false with the reason on an error.
    bool RunToEnd(GstElement* pipeline, std::string& error)
    {
        if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
            error = "the pipeline does not start";
            return false;
        }
        GstBus* bus = gst_element_get_bus(pipeline);
        // Waits without a time limit; only the end of the stream or an error ends the wait.
        GstMessage* message
            = gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        bool ok = GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (!ok) {
            GError* reason = nullptr;
            gst_message_parse_error(message, &reason, nullptr);
            error = reason ? reason->message : "unknown error";
            g_clear_error(&reason);
        }
        gst_message_unref(message);
        gst_object_unref(bus);
        // Stops the streaming threads, so that the probe no longer runs once this returns.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        return ok;
    }

} // namespace

bool WriteTestWmv(const std::string& path, const WmvOptions& options, std::string& error)
{
    gst_init(nullptr, nullptr);
    // Escapes quotes and backslashes, which would otherwise end or alter the quoted location in
    // the description.
    gchar* location = g_strescape(path.c_str(), nullptr);
    char description[1024];
    std::snprintf(description, sizeof description,
        "videotestsrc pattern=ball background-color=0xFF245BA8 num-buffers=%d ! "
        "video/x-raw,width=%d,height=%d,framerate=%d/1 ! videoconvert ! avenc_wmv2 name=encoder ! "
        "avmux_asf ! filesink location=\"%s\"",
        options.frames, options.width, options.height, options.framesPerSecond, location);
    g_free(location);
    GError* parseError = nullptr;
    GstElement* pipeline = gst_parse_launch(description, &parseError);
    if (!pipeline) {
        error = parseError ? parseError->message : "the pipeline cannot be made";
        g_clear_error(&parseError);
        return false;
    }
    g_clear_error(&parseError);
    // The probe writes to this local through a pointer, so it must outlive the run of the
    // pipeline.
    GstClockTime base = 0;
    GstElement* encoder = gst_bin_get_by_name(GST_BIN(pipeline), "encoder");
    GstPad* output = gst_element_get_static_pad(encoder, "src");
    gst_pad_add_probe(output, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
        &RebaseTimestamps, &base, nullptr);
    gst_object_unref(output);
    gst_object_unref(encoder);
    bool ok = RunToEnd(pipeline, error);
    gst_object_unref(pipeline);
    return ok;
}

} // namespace mkvideo
