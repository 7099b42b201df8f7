// The floor of the trainer's start: a bare GTK window with a WebKitGTK view, nothing else, showing a page
// file at a place of the screen, the page given to the view as the trainer gives it (GBK HTML with the
// file's address, so that its pictures, style sheets and scripts are found beside it). The views render in
// software, as the trainer's do.
//
//   bare_web_view PAGE X Y WIDTH HEIGHT

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PAGE X Y WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    gtk_init(&argc, &argv);
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    char* uri = g_filename_to_uri(argv[1], nullptr, nullptr);
    if (bytes.empty() || !uri) {
        std::fprintf(stderr, "bare_web_view: cannot read %s\n", argv[1]);
        return 1;
    }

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

    GBytes* content = g_bytes_new(bytes.data(), bytes.size());
    webkit_web_view_load_bytes(WEBKIT_WEB_VIEW(view), content, "text/html", "GBK", uri);
    g_bytes_unref(content);
    g_free(uri);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
