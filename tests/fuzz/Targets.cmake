# The fuzz targets and the sources each one needs beyond engine/core and engine/platform,
# relative to the project root. A target whose sources are not all present yet is left out,
# so the list can name readers that are still being written.
set(ZC_FUZZ_TARGETS SaveFile ConfigTables Template RichText Atlas DateTime TextFormat Wav OggClip)

set(ZC_FUZZ_SOURCES_SaveFile "")
set(ZC_FUZZ_SOURCES_ConfigTables game/model/JsonDataClass.cpp)
set(ZC_FUZZ_SOURCES_Template engine/scene/Template.cpp engine/scene/ComponentRegistry.cpp
    engine/scene/Scene.cpp engine/scene/SceneValidate.cpp engine/scene/GameObject.cpp engine/scene/Transform.cpp
    engine/scene/RecycledMemory.cpp
    engine/scene/Tween.cpp)
set(ZC_FUZZ_SOURCES_RichText engine/render/RichText.cpp engine/render/Color.cpp engine/render/TextLayout.cpp
    engine/render/Font.cpp engine/render/Texture.cpp engine/render/StbImplementation.cpp)
set(ZC_FUZZ_SOURCES_Atlas engine/render/Sprite.cpp engine/render/Texture.cpp engine/render/StbImplementation.cpp)
set(ZC_FUZZ_SOURCES_DateTime game/frame/Clock.cpp)
set(ZC_FUZZ_SOURCES_TextFormat game/tools/TextFormat.cpp)
set(ZC_FUZZ_SOURCES_Wav engine/audio/WavDecoder.cpp)
set(ZC_FUZZ_SOURCES_OggClip engine/audio/AudioClip.cpp engine/audio/VorbisStream.cpp engine/audio/StbVorbis.cpp
    engine/audio/WavDecoder.cpp)

# The longest input a target is fed, where the default (the largest seed, at least 4096 bytes) is too
# short: the saves reader must meet texts nested beyond its limit, which take some kilobytes.
set(ZC_FUZZ_MAX_LEN_SaveFile 16384)

# Targets whose short ctest run is disabled because of a fault they found that is reported and not
# fixed yet (its input is under regressions/<target>/). Remove the line with the fix.

# zc_fuzz_available(OUT root): the targets whose sources all exist below root.
function(zc_fuzz_available out root)
  set(available "")
  foreach(name IN LISTS ZC_FUZZ_TARGETS)
    set(ok ON)
    foreach(source IN LISTS ZC_FUZZ_SOURCES_${name})
      if(NOT EXISTS ${root}/${source})
        set(ok OFF)
      endif()
    endforeach()
    if(ok)
      list(APPEND available ${name})
    endif()
  endforeach()
  set(${out} ${available} PARENT_SCOPE)
endfunction()
