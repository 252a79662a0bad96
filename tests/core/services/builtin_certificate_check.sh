#!/usr/bin/env bash
# The configure step's rule for the built-in certificate: the build's own stand-in certificate
# (a leaf) passes, a certificate authority and a certificate without basic constraints do not.
#   builtin_certificate_check.sh <cmake> <openssl> <rule file> <stand-in certificate>
set -u
cmake=$1 openssl=$2 rule=$3 leaf=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() { "$cmake" -DOPENSSL_PROGRAM="$openssl" -DORV_CHECK_CERT="$1" -P "$rule" >/dev/null 2>&1; }

check "$leaf" || { echo "the stand-in leaf certificate was refused"; exit 1; }
"$openssl" req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=authority \
    -addext "basicConstraints=critical,CA:TRUE" -keyout "$work/ca-key.pem" -out "$work/ca.pem" 2>/dev/null
check "$work/ca.pem" && { echo "a certificate authority was accepted"; exit 1; }
"$openssl" req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=plain \
    -keyout "$work/plain-key.pem" -out "$work/plain.pem" -config /dev/null 2>/dev/null \
    || { echo "openssl could not make a certificate without extensions"; exit 1; }
check "$work/plain.pem" && { echo "a certificate without basic constraints was accepted"; exit 1; }
echo "built-in certificate rule holds"
