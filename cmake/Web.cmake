# The browser build (`make web`, emscripten): the game as quillamo.js and
# quillamo.wasm, its data packed into quillamo.data, and our own page beside them, all
# in build-web/site/, the folder a web server serves. Included by CMakeLists.txt in
# place of the desktop's programs.
#
# main() runs on a worker (PROXY_TO_PTHREAD), so the game's blocking frame loop, its
# threads, its mapped fonts and SQLite's plain files run as on the desktop; threads
# need the page served cross-origin isolated (scripts/web/serve.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Host tools, not the cross-compiler's: Debian's python3-fonttools.
find_program(PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(QUILLAMO_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the browser build's served files go")
set(web_source ${CMAKE_SOURCE_DIR}/web)

# The fonts the game opens, at the paths it opens them by, cut down to the glyphs its
# own texts use (the fallback face alone is 4 MB whole).
set(font_paths
  /usr/share/fonts/opentype/mplus/Mplus1-Medium.otf
  /usr/share/fonts/opentype/mplus/Mplus1Code-Medium.otf
  /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
     ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
set(glyphs ${CMAKE_BINARY_DIR}/fonts/glyphs.txt)
add_custom_command(OUTPUT ${glyphs}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/web/glyphs.py ${glyphs} ${text_sources}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web/glyphs.py ${text_sources}
  COMMENT "Listing the glyphs of the game's texts")
set(preload "")
set(subset_fonts "")
foreach(path IN LISTS font_paths)
  get_filename_component(name ${path} NAME)
  set(subset ${CMAKE_BINARY_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${subset}
    COMMAND ${PYFTSUBSET} ${path} --text-file=${glyphs} --output-file=${subset} --layout-features=kern
            --name-IDs=* --notdef-outline --no-hinting --desubroutinize
    DEPENDS ${glyphs} ${path}
    COMMENT "Cutting ${name} down to the game's glyphs")
  list(APPEND subset_fonts ${subset})
  string(APPEND preload "--preload-file \"${subset}@${path}\"\n")
endforeach()
add_custom_target(quillamo_web_fonts DEPENDS ${subset_fonts})

# The sounds as IMA ADPCM, a quarter of their size (SDL reads it as it reads plain
# WAV): played from the same names, they are most of the download otherwise.
find_program(SOX sox NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB sound_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.wav)
set(packed_sounds "")
foreach(sound IN LISTS sound_files)
  get_filename_component(name ${sound} NAME)
  set(packed ${CMAKE_BINARY_DIR}/sounds/${name})
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sounds
    COMMAND ${SOX} -q ${sound} -e ima-adpcm ${packed}
    DEPENDS ${sound})
  list(APPEND packed_sounds ${packed})
endforeach()
add_custom_target(quillamo_web_sounds DEPENDS ${packed_sounds})

# Every link option in one response file: CMake would otherwise merge repeated
# options and escape the $ of the library names.
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(link_options ${CMAKE_BINARY_DIR}/web-link.rsp)
file(WRITE ${link_options}.new
  "-pthread\n"
  "-sPROXY_TO_PTHREAD=1\n"
  "-sPTHREAD_POOL_SIZE=8\n"
  "-sALLOW_MEMORY_GROWTH=1\n"
  "-sINITIAL_MEMORY=134217728\n"
  "-sENVIRONMENT=web,worker\n"
  "-sFORCE_FILESYSTEM=1\n"
  "-sEXIT_RUNTIME=1\n"
  "-sEXPORTED_RUNTIME_METHODS=['FS']\n"
  # Our own SDL (not emscripten's port) leans on helpers the port would add itself.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n"
  "-lidbfs.js\n"
  "--exclude-file \"${CMAKE_SOURCE_DIR}/assets/sounds\"\n"
  "--preload-file \"${CMAKE_SOURCE_DIR}/assets@/assets\"\n"
  "--preload-file \"${CMAKE_BINARY_DIR}/sounds@/assets/sounds\"\n"
  "${preload}")
file(COPY_FILE ${link_options}.new ${link_options} ONLY_IF_DIFFERENT)

file(GLOB web_main CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(quillamo ${web_main})
target_link_libraries(quillamo PRIVATE quillamo_game)
target_link_options(quillamo PRIVATE "@${link_options}")
set_target_properties(quillamo PROPERTIES
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${QUILLAMO_SITE_DIR}
  LINK_DEPENDS "${link_options};${subset_fonts};${packed_sounds};${asset_files}")
add_dependencies(quillamo quillamo_web_fonts quillamo_web_sounds)

# The page (its cover shows the title screen's background and logo), and the game's
# own information pages at the path they have in its file
# system (/assets/pages/), so that the game opens them as addresses beside the page.
file(GLOB page_files CONFIGURE_DEPENDS ${web_source}/*)
file(GLOB info_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pages/*)
add_custom_target(quillamo_web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLAMO_SITE_DIR}/assets/pages
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${QUILLAMO_SITE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${info_pages} ${QUILLAMO_SITE_DIR}/assets/pages/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/app_icon.webp
          ${CMAKE_SOURCE_DIR}/assets/background.webp ${QUILLAMO_SITE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/title.webp ${QUILLAMO_SITE_DIR}/title-ja.webp
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/en/title.webp ${QUILLAMO_SITE_DIR}/title-en.webp
  COMMENT "Copying the page")
