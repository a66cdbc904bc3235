#!/bin/sh
# links_no_toolkit.sh PROGRAM: fails when PROGRAM loads a Qt library (as ldd lists them).
set -eu
program=$1
libraries=$(ldd "$program")
if printf '%s\n' "$libraries" | grep -i 'libQt'; then
    echo "$program loads Qt: the layer it tests must link no toolkit" >&2
    exit 1
fi
echo "$program loads no Qt library"
