# The build for a browser page with Emscripten (scripts/web-build.sh). C++ exceptions are caught
# as on the desktop (the disk ends through one); the page has one thread and no signals.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The loop suspends itself between animation frames (Asyncify), so the disk's loop, its modal boxes
# included, runs as it is. The page starts main on its button's click and fetches the modules
# into the file system first; memory grows with the modules played.
set(web_lists ${CMAKE_SOURCE_DIR}/packaging/web)
# Asyncify leaves out the library that never leads to a wait (libpng): otherwise it
# would instrument its every indirect call too.
set(ZAV_WEB_LINK_OPTIONS
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_REMOVE=@${web_lists}/asyncify-remove.txt -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=67108864
    -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sENVIRONMENT=web -sFORCE_FILESYSTEM
    "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,addRunDependency,removeRunDependency]"
    # What SDL's own JavaScript calls: Emscripten adds these for its SDL port, not for ours. Read
    # from a file: their names begin with a dollar sign, which the build's commands would expand.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_lists}/sdl-library-functions.txt)
# The program links again when those lists change.
set(ZAV_WEB_LINK_DEPENDS ${web_lists}/asyncify-remove.txt ${web_lists}/sdl-library-functions.txt)
