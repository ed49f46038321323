// What the program sets up before it builds its window, shared by both start-up probes.
#pragma once

namespace quillomat::bench {

// The application's identity and the font substitutes, as the program sets them at start.
void prepareApplication();

} // namespace quillomat::bench
