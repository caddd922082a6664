# The browser build: Debian's emscripten through the project's wrappers (tools/web/bin), which
# point it at the writable cache copy that tools/web/build-deps makes under build/web-deps.
set(TIPTOE_WEB_BIN ${CMAKE_CURRENT_LIST_DIR}/bin)
set(CMAKE_C_COMPILER ${TIPTOE_WEB_BIN}/emcc)
set(CMAKE_CXX_COMPILER ${TIPTOE_WEB_BIN}/em++)
set(CMAKE_AR ${TIPTOE_WEB_BIN}/emar CACHE FILEPATH "emscripten's ar")
set(CMAKE_RANLIB ${TIPTOE_WEB_BIN}/emranlib CACHE FILEPATH "emscripten's ranlib")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The game reports bad content through exceptions: they are caught in the browser too.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)
