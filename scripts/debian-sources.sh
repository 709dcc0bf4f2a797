# shellcheck shell=bash disable=SC2154 # cache, sources and kind: see below
# Sourced by the scripts that build the disk's libraries from Debian's own source packages for
# another target (Windows, the web): the cache they share, the apt configuration that fetches the
# sources, and the build of one package into a prefix. The sourcing script sets `cache`,
# `sources` (the source packages it builds) and `kind` (the prefix's name: mingw-deps, web-deps)
# first; afterwards `prefix` is its folder, keyed by the packages' versions.

# One run at a time on a machine: a second one would unpack over the first one's sources.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9

# Source packages come through an apt configuration of our own, so the machine's apt setup stays as
# it is: its own deb-src entries, state and cache folders. The entries are the machine's own binary
# ones (sources.list and sources.list.d, in either format) for the release itself, turned into
# source entries: the same archive the Linux build's libraries come from. The release's own suite
# only: the pools of its updates drop a version's sources as soon as the next one comes.
apt_dir=$cache/apt
apt_opts=(-o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
          -o Dir::State="$apt_dir/state" -o Dir::Cache="$apt_dir/cache"
          -o Dir::State::status=/var/lib/dpkg/status -o APT::Get::List-Cleanup=0)
mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
entries=$(
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [[ -f $list ]]; then
      awk -v release="$release" '$1 == "deb" { $1 = "deb-src"; for (i = 2; i <= NF; i++) if ($i !~ /^\[|\]$|=/) break
                                               if ($(i + 1) == release) print }' "$list"
    fi
  done
  for stanzas in /etc/apt/sources.list.d/*.sources; do
    if [[ -f $stanzas ]]; then
      awk -v release="$release" '
        function entry() {
          if (types ~ /(^| )deb( |$)/ && enabled != "no" && (" " suites " ") ~ (" " release " "))
            for (i = 1; i <= n; i++) print "deb-src" (key ? " [signed-by=" key "]" : "") " " uris[i] " " release " " components
          types = suites = components = key = enabled = ""; n = 0
        }
        /^[[:space:]]*$/ { entry(); next }
        /^#/ { next }
        { field = tolower($1); sub(/^[^:]*:[[:space:]]*/, "") }
        field == "types:" { types = $0 }
        field == "uris:" { n = split($0, uris, " ") }
        field == "suites:" { suites = $0 }
        field == "components:" { components = $0 }
        field == "signed-by:" { key = $0 }
        field == "enabled:" { enabled = $0 }
        END { entry() }' "$stanzas"
    fi
  done
)
[[ -n $entries ]] || { echo "no apt entry of the machine names the $release suite" >&2; exit 1; }
# Read again whenever the machine's entries changed, or nothing was read yet.
if [[ $entries != "$(cat "$apt_dir/sources.list" 2>/dev/null)" ||
      -z $(find "$apt_dir/state/lists" -name '*Sources*' 2>/dev/null | head -n1) ]]; then
  echo "$entries" >"$apt_dir/sources.list"
  apt-get "${apt_opts[@]}" update -qq >&2
fi

# The version apt takes for a source package: the highest of those its entries offer.
source_version() {
  local best='' version
  for version in $(apt-cache "${apt_opts[@]}" showsrc --only-source "$1" | sed -n 's/^Version: //p'); do
    if [[ -z $best ]] || dpkg --compare-versions "$version" gt "$best"; then best=$version; fi
  done
  echo "$best"
}

versions=()
for s in "${sources[@]}"; do
  versions+=("$s=$(source_version "$s")")
done
key=$(printf '%s\n' "${versions[@]}" | sha256sum | cut -c1-12)
prefix=$cache/$kind-$key
work=$cache/src-$kind-$key
mkdir -p "$prefix" "$work"
printf '%s\n' "${versions[@]}" >"$prefix/versions.txt"
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=

# build <source package> <commands...>: fetches and unpacks the package with its Debian patches,
# then runs the commands in its folder, unless an earlier run finished it. Each library is marked
# done on its own, so an interrupted build goes on where it stopped.
build() {
  local package=$1
  shift
  [[ -f $prefix/.done-$package ]] && return
  echo "== $package" >&2
  rm -rf "${work:?}/$package"
  mkdir -p "$work/$package"
  (cd "$work/$package" && apt-get "${apt_opts[@]}" source --download-only "$package" >&2 &&
    dpkg-source --no-check -x "$(find . -maxdepth 1 -name '*.dsc' | sort | head -n1)" src >&2)
  # Its licence, as Debian records it, goes with every program that links it.
  mkdir -p "$prefix/licenses/$package"
  cp "$work/$package/src/debian/copyright" "$prefix/licenses/$package/"
  (cd "$work/$package/src" && "$@") >&2
  rm -rf "${work:?}/$package"
  touch "$prefix/.done-$package"
}

# Called last: the sources' folder goes when every library is built.
finish_builds() {
  rmdir "$work" 2>/dev/null || true
}
