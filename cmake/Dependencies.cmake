# Every outside library the project uses; scripts/install-deps installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Multimedia)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)

pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(GMIME REQUIRED IMPORTED_TARGET gmime-3.0)
pkg_check_modules(RNP REQUIRED IMPORTED_TARGET librnp)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(PCSCLITE REQUIRED IMPORTED_TARGET libpcsclite)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)

# Debian's own Python runs the build-time generators (the one on PATH may be another build).
find_program(QELM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(QELM_TEXT_TABLES ${CMAKE_SOURCE_DIR}/langlib/make_text_tables.py)
