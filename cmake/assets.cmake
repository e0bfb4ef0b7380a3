# Gathers what the programs read at run time in <build>/assets.
set(ASSETS_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(ASSETS_BUILT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS_BUILT}/fonts)

# Whatever needs no rendering is linked, so an edit shows at the next launch.
file(GLOB plain_assets CONFIGURE_DEPENDS RELATIVE ${ASSETS_SOURCE} ${ASSETS_SOURCE}/*)
list(REMOVE_ITEM plain_assets music sounds)
foreach(entry IN LISTS plain_assets)
    file(CREATE_LINK ${ASSETS_SOURCE}/${entry} ${ASSETS_BUILT}/${entry} SYMBOLIC)
endforeach()

function(link_font name file)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/comfortaa truetype/nanum TTF REQUIRED)
    file(CREATE_LINK ${FONT_${name}} ${ASSETS_BUILT}/fonts/${name}.ttf SYMBOLIC)
endfunction()
link_font(main Comfortaa-Bold.ttf)
link_font(korean NanumSquareRoundB.ttf)

find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

# Renders each clip of a folder from the score (.abc) or the recipe (.sox) of its name, or from both.
function(render_clips folder peak_db)
    set(render ${CMAKE_SOURCE_DIR}/tools/render-audio)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${ASSETS_SOURCE}
         ${ASSETS_SOURCE}/${folder}/*.abc ${ASSETS_SOURCE}/${folder}/*.sox)
    list(TRANSFORM sources REPLACE "\\.(abc|sox)$" "" OUTPUT_VARIABLE names)
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
        file(GLOB parts ${ASSETS_SOURCE}/${name}.abc ${ASSETS_SOURCE}/${name}.sox)
        set(clip ${ASSETS_BUILT}/${name}.wav)
        add_custom_command(OUTPUT ${clip} COMMAND ${render} ${SOUNDFONT} ${peak_db} ${clip} ${parts}
                           DEPENDS ${render} ${parts} COMMENT "Rendering ${name}" VERBATIM)
        list(APPEND clips ${clip})
    endforeach()
    add_custom_target(${folder} DEPENDS ${clips})
endfunction()
# Music sits under the effects, and the two peaks together stay below full scale.
render_clips(music -10)
render_clips(sounds -4)
