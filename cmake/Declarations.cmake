# Declarations generator (docs/declarations.md): every *.decl.toml below a
# library's folder (or a test folder) becomes one generated header and one
# generated source in the build folder, compiled into that target. Nothing
# generated is committed.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

set(ORBALIS_GENDECL ${PROJECT_SOURCE_DIR}/tools/gendecl.py)
file(GLOB ORBALIS_GENDECL_MODULES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/declarations/*.py)

# orbalis_declarations(<target> RACINE <root the folder and the includes are
#   named from> DIR <folder under the root> NOM <name of the declaration list>
#   SORTIE <generated root> PORTEE <PUBLIC|PRIVATE>)
# The generated root goes on the target's include path, so that
# "model/TableOB_Pays.decl.h" is found like the hand-written headers.
function(orbalis_declarations target)
  cmake_parse_arguments(ARG "" "RACINE;DIR;NOM;SORTIE;PORTEE" "" ${ARGN})
  file(GLOB_RECURSE descriptions CONFIGURE_DEPENDS ${ARG_RACINE}/${ARG_DIR}/*.decl.toml)
  orbalis_sans_sous_bibliotheques(descriptions ${ARG_RACINE} ${ARG_DIR})
  if(NOT descriptions)
    return()
  endif()
  list(SORT descriptions)
  set(commande ${Python3_EXECUTABLE} ${ORBALIS_GENDECL} --racine ${ARG_RACINE} --racine ${PROJECT_SOURCE_DIR}
      --sortie ${ARG_SORTIE})
  set(generes)
  foreach(description ${descriptions})
    file(RELATIVE_PATH nom ${ARG_RACINE} ${description})
    string(REGEX REPLACE "\\.decl\\.toml$" "" base ${nom})
    set(entete ${ARG_SORTIE}/${base}.decl.h)
    add_custom_command(
      OUTPUT ${entete} ${ARG_SORTIE}/${base}.decl.cpp
      COMMAND ${commande} --dependances ${ARG_SORTIE}/${base}.decl.d ${description}
      DEPENDS ${description} ${ORBALIS_GENDECL} ${ORBALIS_GENDECL_MODULES}
      DEPFILE ${ARG_SORTIE}/${base}.decl.d
      COMMENT "Declarations ${nom}"
      VERBATIM)
    list(APPEND generes ${entete} ${ARG_SORTIE}/${base}.decl.cpp)
  endforeach()
  # The list of the declared tables and parameter sets, for the table-driven test.
  set(registre ${ARG_DIR}/Declarations_${ARG_NOM})
  add_custom_command(
    OUTPUT ${ARG_SORTIE}/${registre}.decl.h ${ARG_SORTIE}/${registre}.decl.cpp
    COMMAND ${commande} --dependances ${ARG_SORTIE}/${registre}.decl.d --registre ${registre} --nom ${ARG_NOM}
            ${descriptions}
    DEPENDS ${descriptions} ${ORBALIS_GENDECL} ${ORBALIS_GENDECL_MODULES}
    DEPFILE ${ARG_SORTIE}/${registre}.decl.d
    COMMENT "Declarations of ${ARG_NOM}"
    VERBATIM)
  list(APPEND generes ${ARG_SORTIE}/${registre}.decl.h ${ARG_SORTIE}/${registre}.decl.cpp)
  target_sources(${target} PRIVATE ${generes})
  target_include_directories(${target} ${ARG_PORTEE} ${ARG_SORTIE})
endfunction()
