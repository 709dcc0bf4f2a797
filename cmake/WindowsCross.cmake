# Cross build for 64-bit Windows with Debian's MinGW-w64, on the libraries scripts/windows-deps.sh
# built: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/WindowsCross.cmake -DZAV_WINDOWS_DEPS=<its prefix>
# The POSIX-thread compilers give std::thread and std::mutex; everything links statically, so
# zav.exe needs no DLL beside it. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_STRIP x86_64-w64-mingw32-strip)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

if(NOT ZAV_WINDOWS_DEPS)
  set(ZAV_WINDOWS_DEPS $ENV{ZAV_WINDOWS_DEPS})
endif()
if(NOT EXISTS "${ZAV_WINDOWS_DEPS}/lib/pkgconfig")
  message(FATAL_ERROR "ZAV_WINDOWS_DEPS must name the prefix scripts/windows-deps.sh printed")
endif()
# Checks the compiler makes in projects of their own see the prefix too.
set(ENV{ZAV_WINDOWS_DEPS} ${ZAV_WINDOWS_DEPS})

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZAV_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${ZAV_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# Static libraries bring the system libraries they need along only with --static.
set(PKG_CONFIG_ARGN --static)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
