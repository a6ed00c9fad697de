#!/bin/bash
# Builds the source-parser fuzz target with clang and fuzzes it for a bounded time.
# Usage: run-fuzz.sh BUILD_DIR SECONDS   (CMAKE may name the cmake to use)
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build_dir=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
cmake=${CMAKE:-cmake}

"$cmake" -S "$here" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++
"$cmake" --build "$build_dir" --parallel

# New inputs go to a corpus in the build folder; the committed seeds stay as they are.
mkdir -p "$build_dir/corpus" "$build_dir/crashes"
"$build_dir/quizbank_fuzz" \
    -max_total_time="$seconds" \
    -timeout=10 \
    -dict="$here/source.dict" \
    -artifact_prefix="$build_dir/crashes/" \
    -print_final_stats=1 \
    "$build_dir/corpus" "$here/corpus"
