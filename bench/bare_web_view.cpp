// The floor of the trainer's start: a bare GTK window with a WebKitGTK view, nothing else, showing a page
// file at a place of the screen, the page given to the view as the trainer gives it (GBK HTML with the
// file's address, so that its pictures, style sheets and scripts are found beside it). The views render in
// software, as the trainer's do. With a second page, the first click on a link of the page loads that
// page the same way in place of the link's: the floor of a page switch.
//
//   bare_web_view PAGE X Y WIDTH HEIGHT [NEXT_PAGE]

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the page file and gives it to the view with its address; false when it cannot be read.
bool LoadPage(WebKitWebView* view, const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    char* uri = g_filename_to_uri(path, nullptr, nullptr);
    if (bytes.empty() || !uri) {
        std::fprintf(stderr, "bare_web_view: cannot read %s\n", path);
        g_free(uri);
        return false;
    }
    GBytes* content = g_bytes_new(bytes.data(), bytes.size());
    webkit_web_view_load_bytes(view, content, "text/html", "GBK", uri);
    g_bytes_unref(content);
    g_free(uri);
    return true;
}

const char* g_nextPage = nullptr;

// The click on the home page's button is a link to "#": in its place the next page is loaded, as the
// trainer does when the page tells it of the click.
gboolean DecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer)
{
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION || !g_nextPage)
        return FALSE;
    WebKitNavigationAction* action
        = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    if (webkit_navigation_action_get_navigation_type(action) != WEBKIT_NAVIGATION_TYPE_LINK_CLICKED)
        return FALSE;
    webkit_policy_decision_ignore(decision);
    const char* next = g_nextPage;
    g_nextPage = nullptr;
    LoadPage(view, next);
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: %s PAGE X Y WIDTH HEIGHT [NEXT_PAGE]\n", argv[0]);
        return 2;
    }
    gtk_init(&argc, &argv);
    g_nextPage = argc == 7 ? argv[6] : nullptr;

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_move(GTK_WINDOW(window), std::atoi(argv[2]), std::atoi(argv[3]));
    gtk_window_set_default_size(GTK_WINDOW(window), std::atoi(argv[4]), std::atoi(argv[5]));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_default_charset(settings, "GBK");
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    GtkWidget* view = webkit_web_view_new_with_settings(settings);
    g_object_unref(settings);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(view, "decide-policy", G_CALLBACK(DecidePolicy), nullptr);
    if (!LoadPage(WEBKIT_WEB_VIEW(view), argv[1]))
        return 1;
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
