// Keeps registrations alive through static linking. A static library only
// contributes the object files that something references, so a file that holds
// nothing but KZQ_REGISTER_PROTOCOL / KZQ_REGISTER_PROCESSOR lines would be
// dropped with its registrations. Such a file names itself once with
// KZQ_REGISTRATION_UNIT(name); a file the program certainly links (the game's
// start-up, a test) writes KZQ_LINK_REGISTRATION_UNIT(name), which references
// it and so pulls it in. Both go at global namespace scope.
#pragma once

#define KZQ_REGISTRATION_UNIT(name) \
    namespace kzq {                 \
    namespace registration {        \
    void unit_##name() {}           \
    }                               \
    }                               \
    static_assert(true, "")

#define KZQ_LINK_REGISTRATION_UNIT(name)                                                      \
    namespace kzq {                                                                           \
    namespace registration {                                                                  \
    void unit_##name();                                                                       \
    [[maybe_unused]] __attribute__((used)) static void (*const link_##name)() = &unit_##name; \
    }                                                                                         \
    }                                                                                         \
    static_assert(true, "")
