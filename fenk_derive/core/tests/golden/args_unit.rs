// derive: Args
struct Empty;
