// Expansion of value_enum_rename_all.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: ValueEnum for Mode {
    fn value_variants < 'a > () -> & 'a [Self] {
        & [Self :: ReadOnly , Self :: ReadWrite , Self :: r#Type]
    }
    fn to_possible_value < 'a > (& self) -> :: std :: option :: Option < fenk :: builder :: PossibleValue > {
        match self {
            Self :: ReadOnly => Some ({
                fenk :: builder :: PossibleValue :: new ("read_only")
            }) ,
            Self :: ReadWrite => Some ({
                fenk :: builder :: PossibleValue :: new ("READ_WRITE")
            }) ,
            Self :: r#Type => Some ({
                fenk :: builder :: PossibleValue :: new ("type") . help ("Long form")
            }) ,
            _ => None
        }
    }
}
