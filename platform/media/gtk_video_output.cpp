/*
 * Gives a media graph a GTK sink for its pictures and a sound sink probed for a working device.
 * The constructor makes the picture sink and takes its widget, which SetOwner then moves between
 * owner windows through the GTK host. When the sink cannot be made, VideoSink answers null and the
 * owner and visibility calls do nothing.
 */
#include "platform/media/gtk_video_output.h"

#include "platform/host/gtk/gtk_host.h"
#include "platform/media/media_graph.h"

#include <gst/gst.h>
#include <gtk/gtk.h>

namespace {

class GtkVideoOutput : public media::VideoOutput {
public:
    GtkVideoOutput()
    {
        m_sink = gst_element_factory_make("gtksink", nullptr);
        if (m_sink) {
            // Turns the floating reference into one held here, so the sink outlives a playbin that
            // is torn down.
            gst_object_ref_sink(m_sink);
            // The picture fills the owner's client area, as a video window placed over it does.
            g_object_set(m_sink, "force-aspect-ratio", FALSE, nullptr);
            // g_object_get hands over a reference of its own, which the destructor releases.
            g_object_get(m_sink, "widget", &m_widget, nullptr);
        }
    }
    ~GtkVideoOutput() override
    {
        SetOwner(nullptr);
        if (m_widget)
            g_object_unref(m_widget);
        if (m_sink)
            gst_object_unref(m_sink);
    }

    GstElement* VideoSink() override { return m_sink; }

    // The desktop's sound device when one opens; a machine without one still plays the pictures.
    GstElement* AudioSink() override
    {
        GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
        // READY makes the sink open its device, so a missing one shows here and not in the middle
        // of loading a file.
        if (sink && gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
            gst_element_set_state(sink, GST_STATE_NULL);
            return sink;
        }
        if (sink)
            gst_object_unref(sink);
        sink = gst_element_factory_make("fakesink", nullptr);
        if (sink)
            g_object_set(sink, "sync", TRUE, nullptr);
        return sink;
    }

    void SetOwner(HWND owner) override
    {
        GtkHost* host = GtkHost::Current();
        // Naming the same owner again changes nothing; a new one first detaches the widget from
        // the old.
        if (!m_widget || !host || owner == m_owner)
            return;
        if (m_owner)
            host->DetachNativeWidget(m_widget);
        m_owner = owner;
        if (owner) {
            host->AttachNativeWidget(owner, m_widget);
            gtk_widget_show(m_widget);
        }
    }

    void SetVisible(bool visible) override
    {
        if (m_widget)
            gtk_widget_set_visible(m_widget, visible);
    }

private:
    GstElement* m_sink { nullptr };
    GtkWidget* m_widget { nullptr };
    HWND m_owner { nullptr };
};

} // namespace

void UseGtkVideoOutput()
{
    media::SetVideoOutputFactory([] { return std::make_unique<GtkVideoOutput>(); });
}
