#pragma once

// Store paths describing the build and the platform.
class EnvDataPaths {
public:
    static constexpr const char* DEVELOPMENT_BUILD = "env.development_build";
    static constexpr const char* MOBILE = "env.mobile";
};
