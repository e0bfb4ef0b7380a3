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
