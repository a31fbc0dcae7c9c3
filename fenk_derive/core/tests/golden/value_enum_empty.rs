// derive: ValueEnum
enum Nothing {}
