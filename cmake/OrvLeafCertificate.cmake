# The built-in certificate is trusted for itself alone, so it must be a server's own (leaf)
# certificate: one that says CA:FALSE. A certificate authority's would let whoever holds its
# key vouch for any host.
#
# Also runs as a script, for the test of this rule:
#   cmake -DOPENSSL_PROGRAM=openssl -DORV_CHECK_CERT=<pem> -P OrvLeafCertificate.cmake
function(orv_certificate_is_leaf pem_file result_var)
    execute_process(
        COMMAND "${OPENSSL_PROGRAM}" x509 -in "${pem_file}" -noout -ext basicConstraints
        RESULT_VARIABLE check_result OUTPUT_VARIABLE constraints ERROR_QUIET)
    if(check_result EQUAL 0 AND constraints MATCHES "CA:FALSE" AND NOT constraints MATCHES "CA:TRUE")
        set(${result_var} TRUE PARENT_SCOPE)
    else()
        set(${result_var} FALSE PARENT_SCOPE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ORV_CHECK_CERT)
    orv_certificate_is_leaf("${ORV_CHECK_CERT}" is_leaf)
    if(NOT is_leaf)
        message(FATAL_ERROR "${ORV_CHECK_CERT} is not a leaf certificate (CA:FALSE)")
    endif()
endif()
