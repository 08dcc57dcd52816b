#!/usr/bin/env bash
# Makes the data folder DIR ready for mxvar before each start, as scripts/run.sh does: a new
# folder gets its record store and screen files from mxvfile init. One that has its store or the
# files of an older version is left as it is, and so is one whose books are on a server
# (MXV_DATABASE): the server's record files are made once, by hand (mxvfile init, see README),
# and every later start or other machine needs none.
#   scripts/prepare-data.sh MXVFILE DIR
set -euo pipefail
mxvfile=$1 data=$2
mkdir -p "$data"
[ -n "${MXV_DATABASE:-}" ] || [ -e "$data/MXVAR.DB" ] || [ -e "$data/MXVARACT.DAT" ] || "$mxvfile" init "$data"
