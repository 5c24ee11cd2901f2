# The browser build's packages: static libraries that scripts/web built from Debian's sources
# into FF_WEB_PREFIX, under the target names of the desktop's packages. They are linked by
# path: emscripten would quietly swap -lSDL2_mixer and the like for its own ports.
set(FF_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the libraries for the browser")
if(NOT FF_WEB_PREFIX)
  message(FATAL_ERROR "The browser build needs FF_WEB_PREFIX (scripts/web sets it)")
endif()
set(web ${FF_WEB_PREFIX})

function(ff_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(name IN LISTS ARGN)
    if(NOT EXISTS ${web}/lib/${name})
      message(FATAL_ERROR "${web}/lib/${name} is missing; run scripts/web")
    endif()
    list(APPEND libs ${web}/lib/${name})
  endforeach()
  target_include_directories(${target} SYSTEM INTERFACE ${web}/include)
  target_link_libraries(${target} INTERFACE ${libs})
endfunction()

add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # threads are off in this build
ff_web_library(SDL2::SDL2 libSDL2.a)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${web}/include/SDL2)
ff_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a libfreetype.a)
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE SDL2::SDL2)
ff_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE SDL2::SDL2)
ff_web_library(OpenSSL::Crypto libcrypto.a)
ff_web_library(PkgConfig::BULLET libBulletDynamics.a libBulletCollision.a libLinearMath.a)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${web}/include/bullet)
# Header-only packages: scripts/web copies Debian's headers into the prefix, since the
# machine's own include folder holds headers of its C library too.
ff_web_library(glm::glm)
ff_web_library(nlohmann_json::nlohmann_json)
ff_web_library(PkgConfig::STB)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${web}/include/stb)
# GL comes from the browser's WebGL 2 through emscripten's GLES 3 headers.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
