// derive: ValueEnum
struct Level;
