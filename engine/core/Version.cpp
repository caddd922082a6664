/*
 * Supplies the version as a string literal, which callers must not free.
 */
namespace engine {
const char* Version() { return "0.1"; }
}
