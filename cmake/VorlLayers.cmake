# One static library per layer. Sources are collected from the layer's folders,
# so adding a file pair to a folder is enough to build it.
function(vorl_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(vorl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
endfunction()

# The project headers most of a target's compiles parse, precompiled once with the target's
# other precompiled headers (cmake/SharedHeaders.txt, chosen by cmake/shared-headers from a built
# tree). A listed header that no longer exists is skipped, so a stale list only costs time.
function(vorl_shared_headers target)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/SharedHeaders.txt rows REGEX "^${target} ")
  set(headers)
  foreach(row IN LISTS rows)
    string(REPLACE "${target} " "" header "${row}")
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${header} OR EXISTS ${PROJECT_SOURCE_DIR}/tests/${header})
      list(APPEND headers "<${header}>")
    else()
      message(STATUS "${target}: shared header ${header} is gone (run cmake/shared-headers)")
    endif()
  endforeach()
  if(headers)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# Batched builds: a library's sources are compiled in batches, one compile per batch, so the parts
# every source pays again (the precompiled libraries' deferred template instantiations, about 2 s
# each, and the project's widely included headers) are paid once per batch.
option(VORL_BATCH_BUILD "Compile the libraries' sources in batches" ON)

# vorl_batch_build(target BATCH_SIZE n [HEAVY regex... [HEAVY_BATCH_SIZE m]] [ALONE regex...]
#                  [PACK regex... [PACK_LIMIT mib] [PACK_SECONDS s] [PACK_SHARE percent] [PACK_BASE mib]]
#                  [BUDGET mib [BUDGET_SHARE percent] [BUDGET_BASE mib]])
# Compiles target's sources in batches of up to n, in the order they are listed (so mostly by
# folder). Sources whose path matches a HEAVY pattern, those whose own compile needs about 1 GB,
# are batched among themselves, m (2) to a batch: most of their memory is the headers they share,
# so two of them stay near 1.2 GB. Sources whose path matches an ALONE pattern compile on their
# own: the heaviest, where even two would pass the memory goal of a compile, and those whose cost
# is all their own content. Sources with their own compile definitions, options or include folders
# compile on their own too, so they keep their flags.
# Sources whose path matches a PACK pattern are batched among themselves by their measured cost
# (cmake/SourceCosts.txt), heaviest first, each into the first batch it fits. A batch's peak is
# taken as its heaviest member's plus PACK_SHARE (60) percent of what each other member needs
# beyond PACK_BASE (350 MiB, an empty source with the precompiled header); batches stay under
# PACK_LIMIT (1300 MiB) and, less the precompiled part each member no longer pays (2 s), under
# PACK_SECONDS (15 s of the compiler's own time) so that no batch becomes the long tail of a
# build. Packed sources may have compile options of their own: those with the same options share
# batches, which take them.
# With BUDGET (MiB), a batch of n or m whose peak, reckoned from cmake/SourceCosts.txt as a PACK
# batch's is but with BUDGET_SHARE (100) percent and BUDGET_BASE (PACK_BASE), would pass the
# budget is halved until it does not; the batches keep their members' order, which shares headers
# best. Sources of one folder
# batched together share their headers but hardly their code, whose optimisation takes most of a
# heavy source's memory: measured over the feature library's batches, a batch needed its heaviest
# member's peak plus all of what the others need beyond 350 MiB, give or take 50 MiB (the test
# programs' sources share far more: their fixtures and the sandbox). A source not listed counts
# as 1000 MiB, so a new source compiles with few others until it is measured.
# A batch is a generated source in the build folder that includes its members by their path
# below the target's source folder (an include folder of every library), not by an absolute
# path: the compiler cache then shares batches between clones in different folders.
function(vorl_batch_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BATCH_SIZE;HEAVY_BATCH_SIZE;PACK_LIMIT;PACK_SECONDS;PACK_SHARE;PACK_BASE;BUDGET;BUDGET_SHARE;BUDGET_BASE"
    "HEAVY;ALONE;PACK")
  if(NOT VORL_BATCH_BUILD)
    return()
  endif()
  if(NOT arg_HEAVY_BATCH_SIZE)
    set(arg_HEAVY_BATCH_SIZE 2)
  endif()
  get_target_property(sources ${target} SOURCES)
  set(pack_defaults LIMIT 1300 SECONDS 15 SHARE 60 BASE 350)
  if(NOT arg_BUDGET_SHARE)
    set(arg_BUDGET_SHARE 100)
  endif()
  while(pack_defaults)
    list(POP_FRONT pack_defaults setting value)
    if(NOT arg_PACK_${setting})
      set(arg_PACK_${setting} ${value})
    endif()
  endwhile()
  if(NOT arg_BUDGET_BASE)
    set(arg_BUDGET_BASE ${arg_PACK_BASE})
  endif()
  foreach(pattern IN LISTS arg_ALONE arg_HEAVY arg_PACK)
    set(matched ${sources})
    list(FILTER matched INCLUDE REGEX "${pattern}")
    if(NOT matched)
      message(FATAL_ERROR "vorl_batch_build(${target}): no source matches '${pattern}'")
    endif()
  endforeach()
  set(light)
  set(heavy)
  set(packed)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    set(kind light)
    foreach(pattern IN LISTS arg_PACK)
      if(source MATCHES "${pattern}")
        set(kind pack)
      endif()
    endforeach()
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES GENERATED)
      get_source_file_property(value ${source} ${property})
      if(value AND NOT (kind STREQUAL "pack" AND property STREQUAL "COMPILE_OPTIONS"))
        set(kind alone)
      endif()
    endforeach()
    foreach(pattern IN LISTS arg_ALONE)
      if(source MATCHES "${pattern}")
        set(kind alone)
      endif()
    endforeach()
    if(kind STREQUAL "light")
      foreach(pattern IN LISTS arg_HEAVY)
        if(source MATCHES "${pattern}")
          set(kind heavy)
        endif()
      endforeach()
    endif()
    if(kind STREQUAL "pack")
      list(APPEND packed ${source})
    elseif(NOT kind STREQUAL "alone")
      list(APPEND ${kind} ${source})
    endif()
  endforeach()

  if(arg_BUDGET)
    _vorl_read_costs()
  endif()
  set(batches)
  foreach(kind light heavy)
    if(kind STREQUAL "light")
      set(size ${arg_BATCH_SIZE})
    else()
      set(size ${arg_HEAVY_BATCH_SIZE})
    endif()
    list(LENGTH ${kind} total)
    if(total EQUAL 0)
      continue()
    endif()
    math(EXPR count "(${total} + ${size} - 1) / ${size}")
    _vorl_spread_directives("${${kind}}" ${count} ${size} members)
    math(EXPR last "${count} - 1")
    set(written 0)
    foreach(index RANGE ${last})
      if(arg_BUDGET)
        _vorl_budget_groups("${members_${index}}" groups)
      else()
        list(JOIN members_${index} "|" groups)
      endif()
      foreach(group IN LISTS groups)
        string(REPLACE "|" ";" group "${group}")
        set(text "")
        foreach(source IN LISTS group)
          file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${source})
          string(APPEND text "#include \"${path}\"\n")
        endforeach()
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/${kind}${written}.cpp)
        math(EXPR written "${written} + 1")
        # Written only when it changes, so a new configure does not rebuild every batch.
        file(CONFIGURE OUTPUT ${batch} CONTENT "// Generated by vorl_batch_build: one compile for these sources.\n${text}" @ONLY)
        list(APPEND batches ${batch})
      endforeach()
    endforeach()
  endforeach()
  set(pack_batches)
  set(pack_options)
  if(packed)
    _vorl_pack_batches(${target} "${packed}" pack_batches pack_options)
  endif()
  # Batches of an earlier configure that are no longer made (fewer sources, other settings).
  file(GLOB stale ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/*.cpp)
  if(batches)
    list(REMOVE_ITEM stale ${batches})
  endif()
  if(stale)
    file(REMOVE ${stale})
  endif()
  if(batches)
    set_source_files_properties(${light} ${heavy} ${packed} PROPERTIES HEADER_FILE_ONLY ON)
    # Ninja starts the compiles that are ready in the order they are listed, so the long ones, the
    # packed and heavy batches, go first: started last, they would be a build's tail.
    set(ordered)
    foreach(kind pack heavy light)
      set(of_kind ${batches})
      list(FILTER of_kind INCLUDE REGEX "/${kind}[0-9]+\\.cpp$")
      list(APPEND ordered ${of_kind})
    endforeach()
    target_sources(${target} PRIVATE ${ordered})
    # GCC warns about a class with a member of a file-local type when the class is defined in an
    # included file, since a header's class would break in a second source; a batch's members are
    # sources, each included once.
    set_source_files_properties(${batches} PROPERTIES COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    foreach(batch options IN ZIP_LISTS pack_batches pack_options)
      string(REGEX REPLACE "^=" "" options "${options}")
      string(REPLACE "," ";" options "${options}")
      set_source_files_properties(${batch} PROPERTIES COMPILE_OPTIONS "${options};$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
    endforeach()
    _vorl_check_local_names(${target} "${light};${heavy};${packed}")
  endif()
endfunction()

# A using-directive at namespace scope ("using namespace Network;") stays in force to the end of
# its compile, so in a batch it reaches every source after it, where a name it brings in can make
# another source's name ambiguous. Where there are batches enough, sources with one are spread
# over the batches, one to a batch and at its end, so that no directive reaches another source;
# the others fill the batches in their order. Where there are more such sources than batches (in
# some test programs, whose sources mostly open with a directive) no layout keeps them apart, and
# the sources stay in their order. Sets out_N (N from 0 to count - 1) to the members of batch N.
function(_vorl_spread_directives sources count size out)
  set(plain)
  set(leaky)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} directives REGEX "^using namespace [A-Za-z_:]+;")
    if(directives)
      list(APPEND leaky ${source})
    else()
      list(APPEND plain ${source})
    endif()
  endforeach()
  list(LENGTH leaky spread)
  if(spread GREATER count)
    set(plain ${sources})
    set(leaky)
  endif()
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    set(tail_${index})
  endforeach()
  set(index 0)
  foreach(source IN LISTS leaky)
    list(APPEND tail_${index} ${source})
    math(EXPR index "(${index} + 1) % ${count}")
  endforeach()
  foreach(index RANGE ${last})
    list(LENGTH tail_${index} taken)
    math(EXPR room "${size} - ${taken}")
    set(head)
    while(room GREATER 0 AND plain)
      list(POP_FRONT plain source)
      list(APPEND head ${source})
      math(EXPR room "${room} - 1")
    endwhile()
    set(${out}_${index} ${head} ${tail_${index}} PARENT_SCOPE)
  endforeach()
endfunction()

# Any two of a target's batched sources may share a batch as sources come and go, so their
# file-local names must differ across the whole target: checked before the target compiles.
function(_vorl_check_local_names target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/local-names.txt)
  list(JOIN sources "\n" text)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${text}\n" @ONLY)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/local-names.ok)
  add_custom_command(OUTPUT ${stamp}
    COMMAND vorl_check_local_names ${list_file} ${stamp}
    DEPENDS vorl_check_local_names ${list_file} ${sources}
    COMMENT "Checking that the file-local names of ${target} are unique"
    VERBATIM)
  add_custom_target(${target}_local_names DEPENDS ${stamp})
  add_dependencies(${target} ${target}_local_names)
endfunction()

# Sets cost_mib_KEY and cost_s_KEY, KEY a source's path below the project as a C identifier, from
# cmake/SourceCosts.txt.
macro(_vorl_read_costs)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/SourceCosts.txt cost_rows REGEX "^[0-9]+ [0-9]+ ")
  foreach(cost_row IN LISTS cost_rows)
    string(REGEX MATCH "^([0-9]+) ([0-9]+) (.*)$" cost_row "${cost_row}")
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_3}" cost_key)
    set(cost_mib_${cost_key} ${CMAKE_MATCH_1})
    set(cost_s_${cost_key} ${CMAKE_MATCH_2})
  endforeach()
endmacro()

# A batch's peak reckoned from its members' measured peaks alone (MiB): the heaviest member's
# plus share percent of what each other one needs beyond base.
function(_vorl_reckoned_peak members share base out)
  set(heaviest 0)
  set(sum 0)
  foreach(source IN LISTS members)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    string(MAKE_C_IDENTIFIER "${path}" key)
    set(mib 1000)
    if(DEFINED cost_mib_${key})
      set(mib ${cost_mib_${key}})
    endif()
    if(mib GREATER heaviest)
      set(heaviest ${mib})
    endif()
    if(mib GREATER base)
      math(EXPR sum "${sum} + ${mib} - ${base}")
    endif()
  endforeach()
  if(heaviest GREATER base)
    math(EXPR sum "${sum} - ${heaviest} + ${base}")
  endif()
  math(EXPR peak "${heaviest} + ${sum} * ${share} / 100")
  set(${out} ${peak} PARENT_SCOPE)
endfunction()

# Halves a batch (its members in order) until each part's reckoned peak is within arg_BUDGET or
# it is one source; out is a list of parts, each its members joined by "|".
function(_vorl_budget_groups members out)
  list(JOIN members "|" first)
  set(todo "${first}")
  set(done)
  while(todo)
    list(POP_FRONT todo group)
    string(REPLACE "|" ";" group_members "${group}")
    list(LENGTH group_members size)
    _vorl_reckoned_peak("${group_members}" ${arg_BUDGET_SHARE} ${arg_BUDGET_BASE} peak)
    if(size LESS 2 OR peak LESS_EQUAL arg_BUDGET)
      list(APPEND done "${group}")
      continue()
    endif()
    math(EXPR half "(${size} + 1) / 2")
    list(SUBLIST group_members 0 ${half} front)
    list(SUBLIST group_members ${half} -1 back)
    list(JOIN front "|" front)
    list(JOIN back "|" back)
    list(PREPEND todo "${front}" "${back}")
  endwhile()
  set(${out} "${done}" PARENT_SCOPE)
endfunction()

# Packs the PACK sources of vorl_batch_build into batches (see there), writes them and appends
# them to the caller's batches; out_batches and out_options name each packed batch and its
# sources' own compile options (after "=", separated by commas, so that none is empty).
function(_vorl_pack_batches target packed out_batches out_options)
  _vorl_read_costs()
  # Heaviest first, with the memory as a fixed-width prefix so that the text order is the order
  # of the numbers.
  set(order)
  foreach(source IN LISTS packed)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    string(MAKE_C_IDENTIFIER "${path}" key)
    if(NOT DEFINED cost_mib_${key})
      set(cost_mib_${key} 1000)
      set(cost_s_${key} 15)
    endif()
    math(EXPR rank "100000 + ${cost_mib_${key}}")
    list(APPEND order "${rank}|${source}")
  endforeach()
  list(SORT order COMPARE NATURAL ORDER DESCENDING)

  # Each open batch: its options, heaviest member's peak, the others' share, seconds, members.
  set(open 0)
  foreach(entry IN LISTS order)
    string(REGEX REPLACE "^[0-9]+\\|" "" source "${entry}")
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    string(MAKE_C_IDENTIFIER "${path}" key)
    set(mib ${cost_mib_${key}})
    set(seconds ${cost_s_${key}})
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(NOT options)
      set(options "")
    endif()
    string(REPLACE ";" "," options "${options}")
    set(chosen -1)
    if(open GREATER 0)
      math(EXPR last "${open} - 1")
      foreach(i RANGE ${last})
        if(chosen EQUAL -1 AND "${b${i}_options}" STREQUAL "${options}")
          math(EXPR share "(${b${i}_share} + ${mib} - ${arg_PACK_BASE}) * ${arg_PACK_SHARE} / 100")
          math(EXPR peak "${b${i}_peak} + ${share}")
          math(EXPR time "${b${i}_seconds} + ${seconds} - 2")
          if(peak LESS_EQUAL arg_PACK_LIMIT AND time LESS_EQUAL arg_PACK_SECONDS)
            set(chosen ${i})
          endif()
        endif()
      endforeach()
    endif()
    if(chosen EQUAL -1)
      set(chosen ${open})
      math(EXPR open "${open} + 1")
      set(b${chosen}_options "${options}")
      set(b${chosen}_peak ${mib})
      set(b${chosen}_share 0)
      set(b${chosen}_seconds ${seconds})
      set(b${chosen}_members ${source})
    else()
      math(EXPR b${chosen}_share "${b${chosen}_share} + ${mib} - ${arg_PACK_BASE}")
      math(EXPR b${chosen}_seconds "${b${chosen}_seconds} + ${seconds} - 2")
      list(APPEND b${chosen}_members ${source})
    endif()
  endforeach()

  set(packed_batches)
  set(all_options)
  math(EXPR last "${open} - 1")
  foreach(i RANGE ${last})
    set(text "")
    # The members' order does not change the batch's cost: a using-directive's source goes last.
    _vorl_spread_directives("${b${i}_members}" 1 1000 ordered)
    foreach(source IN LISTS ordered_0)
      file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${source})
      string(APPEND text "#include \"${path}\"\n")
    endforeach()
    math(EXPR peak "${b${i}_peak} + ${b${i}_share} * ${arg_PACK_SHARE} / 100")
    set(batch ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/pack${i}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT
      "// Generated by vorl_batch_build: one compile for these sources (about ${peak} MiB, ${b${i}_seconds} s).\n${text}" @ONLY)
    list(APPEND packed_batches ${batch})
    list(APPEND all_options "=${b${i}_options}")
  endforeach()
  set(batches ${batches} ${packed_batches} PARENT_SCOPE)
  set(${out_batches} ${packed_batches} PARENT_SCOPE)
  set(${out_options} ${all_options} PARENT_SCOPE)
endfunction()
