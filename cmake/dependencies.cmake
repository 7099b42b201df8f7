# The system libraries the project links, found once for every folder.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET GLOBAL cairo)
pkg_check_modules(GDK_PIXBUF REQUIRED IMPORTED_TARGET GLOBAL gdk-pixbuf-2.0)
# JPEG screens are decoded with libjpeg-turbo straight into the surfaces they are shown from.
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET GLOBAL libjpeg)
# The course builder writes its drawn screens with libpng, choosing the filter that suits them.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)
# The data files' AES runs on libcrypto, which uses the processor's AES instructions where it has them; the
# updaters' signatures are checked with it too.
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET GLOBAL libcrypto)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET GLOBAL sqlite3)
pkg_check_modules(LIBMDB REQUIRED IMPORTED_TARGET GLOBAL libmdb)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET GLOBAL pangocairo)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET GLOBAL libxml-2.0)
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET GLOBAL webkit2gtk-4.1)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET GLOBAL fontconfig)
pkg_check_modules(PANGOFC REQUIRED IMPORTED_TARGET GLOBAL pangofc)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET GLOBAL x11)
pkg_check_modules(GSF REQUIRED IMPORTED_TARGET GLOBAL libgsf-1)
