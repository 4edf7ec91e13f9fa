# The checks library, built once for the fuzz targets (against instrumented
# copies of the libraries) and once for the regression tests (against the
# plain libraries). Each check is compiled only once its library exists.
set(TAVEX_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

# tavex_comprobaciones(<name> <suffix>): <suffix> is appended to every library
# linked, "" for the plain ones, "_fuzz" for the instrumented copies.
function(tavex_comprobaciones nombre sufijo)
  set(fuentes ${TAVEX_FUZZ_DIR}/comprobar_pla.cpp ${TAVEX_FUZZ_DIR}/comprobar_mem.cpp)
  set(libs core${sufijo})
  set(defs "")
  if(TARGET vliw AND EXISTS ${TAVEX_FUZZ_DIR}/comprobar_vliw.cpp)
    list(APPEND fuentes ${TAVEX_FUZZ_DIR}/comprobar_vliw.cpp)
    list(APPEND libs vliw${sufijo})
    list(APPEND defs TAVEX_CON_VLIW=1)
  endif()
  if(TARGET vliw AND TARGET superscalar AND EXISTS ${TAVEX_FUZZ_DIR}/comprobar_maquinas.cpp)
    list(APPEND fuentes ${TAVEX_FUZZ_DIR}/comprobar_maquinas.cpp)
    list(APPEND libs superscalar${sufijo})
    list(APPEND defs TAVEX_CON_MAQUINAS=1)
  endif()
  if(TARGET aplicacion${sufijo} AND EXISTS ${TAVEX_FUZZ_DIR}/comprobar_intervalo.cpp)
    list(APPEND fuentes ${TAVEX_FUZZ_DIR}/comprobar_intervalo.cpp)
    list(APPEND libs aplicacion${sufijo})
    list(APPEND defs TAVEX_CON_INTERVALO=1)
  endif()
  add_library(${nombre} STATIC ${fuentes})
  target_include_directories(${nombre} PUBLIC ${TAVEX_FUZZ_DIR})
  target_link_libraries(${nombre} PUBLIC ${libs})
  target_compile_definitions(${nombre} PUBLIC ${defs})
endfunction()
