# Writes the bytes of INPUT into OUTPUT as the body of the C++ function NAME, which returns them:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=Bytes -DHEADER=path/Bytes.h -P Embed.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "#include \"${HEADER}\"\n\nstd::span<const uint8_t> ${NAME}() {\n  alignas(8) static const uint8_t kBytes[] = {${bytes}};\n  return kBytes;\n}\n")
