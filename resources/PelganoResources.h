#pragma once

// Registers the compiled-in catalogues and icons. Call once at start, before
// the application object exists; calling it again is harmless.
class PelganoResources
{
public:
    static void init();
};
