// A small counter: an X constant that canonicalization leaves alone.
module {
}
