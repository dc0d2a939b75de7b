# Every outside library comes from Debian's packages (scripts/install-deps).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Boost 1.74 REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)

add_library(sdl_deps INTERFACE)
target_link_libraries(sdl_deps INTERFACE PkgConfig::SDL2)
add_library(sqlite_deps INTERFACE)
target_link_libraries(sqlite_deps INTERFACE SQLite::SQLite3 PkgConfig::LIBZIP)
add_library(net_deps INTERFACE)
target_link_libraries(net_deps INTERFACE CURL::libcurl Boost::headers OpenSSL::SSL OpenSSL::Crypto ZLIB::ZLIB)
add_library(crypto_deps INTERFACE)
target_link_libraries(crypto_deps INTERFACE OpenSSL::Crypto ZLIB::ZLIB PkgConfig::QRENCODE)
# Local HTTP peers in tests (Debian builds cpp-httplib as a library; its flags must match).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(test_peer_deps INTERFACE)
target_link_libraries(test_peer_deps INTERFACE PkgConfig::HTTPLIB)
# Desktop notifications of the desktop host.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
add_library(notify_deps INTERFACE)
target_link_libraries(notify_deps INTERFACE PkgConfig::LIBNOTIFY)
# The desktop's Secret Service for a kept password.
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
add_library(secret_deps INTERFACE)
target_link_libraries(secret_deps INTERFACE PkgConfig::LIBSECRET)
