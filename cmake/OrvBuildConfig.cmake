# Build constants (build number, version text, built-in certificate) are compiled into one
# generated source of OrvCore, so that changing one of them rebuilds one file.

set(ORV_BUILD_NUMBER 59 CACHE STRING "Build number of the launcher")
set(ORV_VERSION_TEXT "${PROJECT_VERSION}" CACHE STRING "Version text of the launcher")

find_program(OPENSSL_PROGRAM openssl REQUIRED)

include(OrvLeafCertificate)

# The local stand-in login service serves over TLS with a certificate the build makes for
# 127.0.0.1 and localhost; by default the launcher trusts exactly that one in addition to
# the system's authorities. A studio names its own service's certificate instead.
set(ORV_STANDIN_CERT "${CMAKE_BINARY_DIR}/certs/standin-cert.pem")
set(ORV_STANDIN_KEY "${CMAKE_BINARY_DIR}/certs/standin-key.pem")
set(standin_cert_usable FALSE)
if(EXISTS "${ORV_STANDIN_CERT}" AND EXISTS "${ORV_STANDIN_KEY}")
    orv_certificate_is_leaf("${ORV_STANDIN_CERT}" standin_cert_usable)
endif()
if(NOT standin_cert_usable)
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/certs")
    execute_process(
        COMMAND "${OPENSSL_PROGRAM}" req -x509 -newkey rsa:2048 -sha256 -nodes -days 3650
                -subj "/CN=localhost"
                -addext "subjectAltName=DNS:localhost,IP:127.0.0.1"
                -addext "basicConstraints=critical,CA:FALSE"
                -addext "keyUsage=critical,digitalSignature,keyEncipherment"
                -addext "extendedKeyUsage=serverAuth"
                -keyout "${ORV_STANDIN_KEY}" -out "${ORV_STANDIN_CERT}"
        RESULT_VARIABLE cert_result OUTPUT_QUIET ERROR_QUIET)
    if(NOT cert_result EQUAL 0)
        message(FATAL_ERROR "Could not generate the stand-in TLS certificate")
    endif()
endif()

set(ORV_BUILTIN_CERT_PEM "${ORV_STANDIN_CERT}" CACHE FILEPATH
    "PEM file of the login service certificate that the launcher trusts in addition to the system's")
orv_certificate_is_leaf("${ORV_BUILTIN_CERT_PEM}" builtin_cert_is_leaf)
if(NOT builtin_cert_is_leaf)
    message(FATAL_ERROR "ORV_BUILTIN_CERT_PEM (${ORV_BUILTIN_CERT_PEM}) must be the login service's own "
                        "certificate, with basicConstraints CA:FALSE; a certificate authority is refused.")
endif()
