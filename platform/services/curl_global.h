#pragma once

namespace brawn {

// Makes libcurl ready for use, once per process and from any thread; the matching cleanup runs
// at exit. Everything here that creates a curl handle calls it first.
void ensureCurlInitialized();

} // namespace brawn
