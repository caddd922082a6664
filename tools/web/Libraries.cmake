# The libraries of the browser build, as tools/web/build-deps leaves them in build/web-deps:
# imported under the names the desktop build finds them by, so the targets link the same way.
set(TIPTOE_WEB_DEPS ${PROJECT_SOURCE_DIR}/build/web-deps)
if(NOT EXISTS ${TIPTOE_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "${TIPTOE_WEB_DEPS} holds no libraries (run tools/web/build-deps)")
endif()

function(tiptoe_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${TIPTOE_WEB_DEPS}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES "${TIPTOE_WEB_DEPS}/include;${TIPTOE_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

tiptoe_web_library(web::z libz.a)
tiptoe_web_library(web::png libpng16.a web::z)
tiptoe_web_library(web::freetype libfreetype.a web::z)
tiptoe_web_library(SDL2::SDL2 libSDL2.a)
tiptoe_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2 web::png)
tiptoe_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
tiptoe_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 web::freetype)
tiptoe_web_library(box2d::box2d libbox2d.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TIPTOE_WEB_DEPS}/include)
