# The hardening flags of a Debian package (dpkg-buildflags with hardening=+all): fortified
# C library calls, stack protector, stack clash protection, format checks,
# position-independent executables, and RELRO with immediate binding.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fortification needs optimisation, so only the optimised build types get it; undefining
# first keeps a compiler that sets its own level from warning about the redefinition.
set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)
