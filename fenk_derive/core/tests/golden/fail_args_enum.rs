// derive: Args
enum NotAStruct {
    A,
}
