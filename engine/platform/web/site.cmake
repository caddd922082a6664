# Finishes the page folder after the program is linked: the manifest and its icons (rendered
# from the game's art), the service worker named by a version of the files it keeps, and a
# gzip copy of each file beside it for servers that send precompressed files.
#
# cmake -DSITE=<folder> -DWEB=<this folder> -DART=<the loading cat's SVG> -P site.cmake
foreach(size 192 512)
  # The cat in the middle of a navy square, clear of a round mask's edge.
  math(EXPR width "${size} * 3 / 4")
  math(EXPR height "${width} * 9 / 10")
  math(EXPR left "(${size} - ${width}) / 2")
  math(EXPR top "(${size} - ${height}) / 2")
  execute_process(COMMAND rsvg-convert -w ${width} -h ${height} --page-width ${size} --page-height ${size}
                    --left ${left} --top ${top} -b "#1a1432" -o ${SITE}/icon-${size}.png ${ART}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "site.cmake: cannot render ${SITE}/icon-${size}.png")
  endif()
endforeach()
configure_file(${WEB}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)

set(version "")
foreach(file index.html index.js index.wasm index.data manifest.webmanifest)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND version ${hash})
endforeach()
string(SHA256 version "${version}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
configure_file(${WEB}/service-worker.js ${SITE}/service-worker.js @ONLY)

foreach(file index.html index.js index.wasm index.data manifest.webmanifest service-worker.js)
  execute_process(COMMAND gzip -9 -k -f -n ${SITE}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "site.cmake: cannot compress ${SITE}/${file}")
  endif()
endforeach()
