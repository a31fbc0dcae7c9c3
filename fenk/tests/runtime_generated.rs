//! The runtime driven through impls written the way the derives write them:
//! a `Parser` struct with a flattened optional struct, typed defaults, a
//! value enum, a global flag and an optional subcommand enum with a struct
//! variant, a tuple variant and an external subcommand; and a `Parser` enum.

#![allow(redundant_semicolons, clippy::all)]

use std::path::PathBuf;

use fenk::error::ErrorKind;
use fenk::{CommandFactory, FromArgMatches, Parser, Subcommand};

#[derive(Clone, Copy, Debug, PartialEq)]
enum Mode {
    Fast,
    Slow,
    ReadOnly,
    #[allow(dead_code)]
    Custom,
}

impl fenk::ValueEnum for Mode {
    fn value_variants<'a>() -> &'a [Self] {
        &[Self::Fast, Self::Slow, Self::ReadOnly]
    }
    fn to_possible_value<'a>(&self) -> ::std::option::Option<fenk::builder::PossibleValue> {
        match self {
            Self::Fast => Some(fenk::builder::PossibleValue::new("fast").help("Go fast")),
            Self::Slow => Some(fenk::builder::PossibleValue::new("slow").alias("s")),
            Self::ReadOnly => Some(fenk::builder::PossibleValue::new("read-only")),
            _ => None,
        }
    }
}

/// `#[derive(Args)] struct Net { #[arg(long)] host: Option<String>,
/// #[arg(long, default_value_t = 80)] port: u16 }`
#[derive(Debug, PartialEq)]
struct Net {
    host: Option<String>,
    port: u16,
}

impl fenk::FromArgMatches for Net {
    fn from_arg_matches(
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        Self::from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn from_arg_matches_mut(
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        #![allow(deprecated)]
        let v = Net {
            host: __fenk_arg_matches.remove_one::<String>("host"),
            port: __fenk_arg_matches
                .remove_one::<u16>("port")
                .ok_or_else(|| {
                    fenk::Error::raw(
                        fenk::error::ErrorKind::MissingRequiredArgument,
                        concat!("the following required argument was not provided: ", "port"),
                    )
                })?,
        };
        ::std::result::Result::Ok(v)
    }
    fn update_from_arg_matches(
        &mut self,
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        self.update_from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn update_from_arg_matches_mut(
        &mut self,
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        #![allow(deprecated)]
        if __fenk_arg_matches.contains_id("host") {
            #[allow(non_snake_case)]
            let host = &mut self.host;
            *host = __fenk_arg_matches.remove_one::<String>("host")
        }
        if __fenk_arg_matches.contains_id("port") {
            #[allow(non_snake_case)]
            let port = &mut self.port;
            *port = __fenk_arg_matches
                .remove_one::<u16>("port")
                .ok_or_else(|| {
                    fenk::Error::raw(
                        fenk::error::ErrorKind::MissingRequiredArgument,
                        concat!("the following required argument was not provided: ", "port"),
                    )
                })?
        }
        ::std::result::Result::Ok(())
    }
}

fn net_args(__fenk_app: fenk::Command, for_update: bool) -> fenk::Command {
    let __fenk_app = __fenk_app.group(fenk::ArgGroup::new("Net").multiple(true).args({
        let members: [fenk::Id; 2usize] = [fenk::Id::from("host"), fenk::Id::from("port")];
        members
    }));
    let __fenk_app = __fenk_app.arg({
        #[allow(deprecated)]
        let arg = fenk::Arg::new("host")
            .value_name("HOST")
            .value_parser(fenk::value_parser!(String))
            .action(fenk::ArgAction::Set);
        let arg = arg.long("host");
        let arg = if for_update { arg.required(false) } else { arg };
        arg
    });
    let __fenk_app = __fenk_app.arg({
        #[allow(deprecated)]
        let arg = fenk::Arg::new("port")
            .value_name("PORT")
            .required(false && fenk::ArgAction::Set.takes_values())
            .value_parser(fenk::value_parser!(u16))
            .action(fenk::ArgAction::Set);
        let arg = arg.long("port").default_value({
            static DEFAULT_VALUE: ::std::sync::OnceLock<String> = ::std::sync::OnceLock::new();
            let s = DEFAULT_VALUE.get_or_init(|| {
                let val: u16 = 80;
                ::std::string::ToString::to_string(&val)
            });
            let s: &'static str = &*s;
            s
        });
        let arg = if for_update { arg.required(false) } else { arg };
        arg
    });
    __fenk_app
}

impl fenk::Args for Net {
    fn group_id() -> Option<fenk::Id> {
        Some(fenk::Id::from("Net"))
    }
    fn augment_args<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        net_args(__fenk_app, false)
    }
    fn augment_args_for_update<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        net_args(__fenk_app, true)
    }
}

/// `#[derive(Args)] struct RemoveArgs { #[arg(short, long)] recursive: bool,
/// paths: Vec<String> }`
#[derive(Debug, PartialEq)]
struct RemoveArgs {
    recursive: bool,
    paths: Vec<String>,
}

impl fenk::FromArgMatches for RemoveArgs {
    fn from_arg_matches(
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        Self::from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn from_arg_matches_mut(
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        #![allow(deprecated)]
        let v = RemoveArgs {
            recursive: __fenk_arg_matches
                .remove_one::<bool>("recursive")
                .ok_or_else(|| {
                    fenk::Error::raw(
                        fenk::error::ErrorKind::MissingRequiredArgument,
                        concat!(
                            "the following required argument was not provided: ",
                            "recursive"
                        ),
                    )
                })?,
            paths: __fenk_arg_matches
                .remove_many::<String>("paths")
                .map(|v| v.collect::<Vec<_>>())
                .unwrap_or_else(Vec::new),
        };
        ::std::result::Result::Ok(v)
    }
    fn update_from_arg_matches(
        &mut self,
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        self.update_from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn update_from_arg_matches_mut(
        &mut self,
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        #![allow(deprecated)]
        if __fenk_arg_matches.contains_id("recursive") {
            #[allow(non_snake_case)]
            let recursive = &mut self.recursive;
            *recursive = __fenk_arg_matches
                .remove_one::<bool>("recursive")
                .ok_or_else(|| {
                    fenk::Error::raw(
                        fenk::error::ErrorKind::MissingRequiredArgument,
                        concat!(
                            "the following required argument was not provided: ",
                            "recursive"
                        ),
                    )
                })?
        }
        if __fenk_arg_matches.contains_id("paths") {
            #[allow(non_snake_case)]
            let paths = &mut self.paths;
            *paths = __fenk_arg_matches
                .remove_many::<String>("paths")
                .map(|v| v.collect::<Vec<_>>())
                .unwrap_or_else(Vec::new)
        }
        ::std::result::Result::Ok(())
    }
}

fn remove_args(__fenk_app: fenk::Command, for_update: bool) -> fenk::Command {
    let __fenk_app = __fenk_app.group(fenk::ArgGroup::new("RemoveArgs").multiple(true).args({
        let members: [fenk::Id; 2usize] = [fenk::Id::from("recursive"), fenk::Id::from("paths")];
        members
    }));
    let __fenk_app = __fenk_app.arg({
        #[allow(deprecated)]
        let arg = fenk::Arg::new("recursive")
            .value_name("RECURSIVE")
            .required(true && fenk::ArgAction::SetTrue.takes_values())
            .value_parser(fenk::value_parser!(bool))
            .action(fenk::ArgAction::SetTrue);
        let arg = arg.short('r').long("recursive");
        let arg = if for_update { arg.required(false) } else { arg };
        arg
    });
    let __fenk_app = __fenk_app.arg({
        #[allow(deprecated)]
        let arg = fenk::Arg::new("paths")
            .value_name("PATHS")
            .num_args(1..)
            .value_parser(fenk::value_parser!(String))
            .action(fenk::ArgAction::Append);
        let arg = arg;
        let arg = if for_update { arg.required(false) } else { arg };
        arg
    });
    __fenk_app
}

impl fenk::Args for RemoveArgs {
    fn group_id() -> Option<fenk::Id> {
        Some(fenk::Id::from("RemoveArgs"))
    }
    fn augment_args<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        remove_args(__fenk_app, false)
    }
    fn augment_args_for_update<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        remove_args(__fenk_app, true)
    }
}

/// `#[derive(Subcommand)] enum Sub { /// Add things
/// Add { #[arg(long)] force: bool, item: String, #[arg(from_global)] verbose: bool },
/// #[command(alias = "rm")] Remove(RemoveArgs),
/// #[command(external_subcommand)] Other(Vec<String>) }`
#[derive(Debug, PartialEq)]
enum Sub {
    Add {
        force: bool,
        item: String,
        verbose: bool,
    },
    Remove(RemoveArgs),
    Other(Vec<String>),
}

impl fenk::FromArgMatches for Sub {
    fn from_arg_matches(
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        Self::from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn from_arg_matches_mut(
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        #![allow(deprecated)]
        if let Some((__fenk_name, mut __fenk_arg_sub_matches)) =
            __fenk_arg_matches.remove_subcommand()
        {
            let __fenk_arg_matches = &mut __fenk_arg_sub_matches;
            if __fenk_name == "add" && !__fenk_arg_matches.contains_id("") {
                return ::std::result::Result::Ok(Self::Add {
                    force: __fenk_arg_matches
                        .remove_one::<bool>("force")
                        .ok_or_else(|| {
                            fenk::Error::raw(
                                fenk::error::ErrorKind::MissingRequiredArgument,
                                concat!(
                                    "the following required argument was not provided: ",
                                    "force"
                                ),
                            )
                        })?,
                    item: __fenk_arg_matches
                        .remove_one::<String>("item")
                        .ok_or_else(|| {
                            fenk::Error::raw(
                                fenk::error::ErrorKind::MissingRequiredArgument,
                                concat!(
                                    "the following required argument was not provided: ",
                                    "item"
                                ),
                            )
                        })?,
                    verbose: __fenk_arg_matches
                        .remove_one::<bool>("verbose")
                        .ok_or_else(|| {
                            fenk::Error::raw(
                                fenk::error::ErrorKind::MissingRequiredArgument,
                                concat!(
                                    "the following required argument was not provided: ",
                                    "verbose"
                                ),
                            )
                        })?,
                });
            }
            if __fenk_name == "remove" && !__fenk_arg_matches.contains_id("") {
                return ::std::result::Result::Ok(Self::Remove(
                    <RemoveArgs as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?,
                ));
            }
            ::std::result::Result::Ok(Self::Other(
                ::std::iter::once(::std::string::String::from(__fenk_name))
                    .chain(
                        __fenk_arg_matches
                            .remove_many::<::std::string::String>("")
                            .unwrap()
                            .map(::std::string::String::from),
                    )
                    .collect::<::std::vec::Vec<_>>(),
            ))
        } else {
            ::std::result::Result::Err(fenk::Error::raw(
                fenk::error::ErrorKind::MissingSubcommand,
                "a subcommand is required but one was not provided",
            ))
        }
    }
    fn update_from_arg_matches(
        &mut self,
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        self.update_from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn update_from_arg_matches_mut<'b>(
        &mut self,
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        #![allow(deprecated)]
        if let Some(__fenk_name) = __fenk_arg_matches.subcommand_name() {
            match self {
                Self::Add {
                    force,
                    item,
                    verbose,
                } if "add" == __fenk_name => {
                    let (_, mut __fenk_arg_sub_matches) =
                        __fenk_arg_matches.remove_subcommand().unwrap();
                    let __fenk_arg_matches = &mut __fenk_arg_sub_matches;
                    {
                        if __fenk_arg_matches.contains_id("force") {
                            *force = __fenk_arg_matches.remove_one::<bool>("force").unwrap()
                        }
                        if __fenk_arg_matches.contains_id("item") {
                            *item = __fenk_arg_matches.remove_one::<String>("item").unwrap()
                        }
                        if __fenk_arg_matches.contains_id("verbose") {
                            *verbose = __fenk_arg_matches.remove_one::<bool>("verbose").unwrap()
                        }
                    }
                }
                Self::Remove(ref mut __fenk_arg) if "remove" == __fenk_name => {
                    let (_, mut __fenk_arg_sub_matches) =
                        __fenk_arg_matches.remove_subcommand().unwrap();
                    let __fenk_arg_matches = &mut __fenk_arg_sub_matches;
                    fenk::FromArgMatches::update_from_arg_matches_mut(
                        __fenk_arg,
                        __fenk_arg_matches,
                    )?
                }
                s => {
                    *s = <Self as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?;
                }
            }
        }
        ::std::result::Result::Ok(())
    }
}

fn sub_commands(__fenk_app: fenk::Command, for_update: bool) -> fenk::Command {
    let __fenk_app = __fenk_app;
    let __fenk_app = __fenk_app.subcommand({
        let __fenk_subcommand = fenk::Command::new("add");
        {
            let __fenk_subcommand =
                __fenk_subcommand.group(fenk::ArgGroup::new("Add").multiple(true).args({
                    let members: [fenk::Id; 2usize] =
                        [fenk::Id::from("force"), fenk::Id::from("item")];
                    members
                }));
            let __fenk_subcommand = __fenk_subcommand.arg({
                #[allow(deprecated)]
                let arg = fenk::Arg::new("force")
                    .value_name("FORCE")
                    .required(true && fenk::ArgAction::SetTrue.takes_values())
                    .value_parser(fenk::value_parser!(bool))
                    .action(fenk::ArgAction::SetTrue);
                let arg = arg.long("force");
                let arg = if for_update { arg.required(false) } else { arg };
                arg
            });
            let __fenk_subcommand = __fenk_subcommand.arg({
                #[allow(deprecated)]
                let arg = fenk::Arg::new("item")
                    .value_name("ITEM")
                    .required(true && fenk::ArgAction::Set.takes_values())
                    .value_parser(fenk::value_parser!(String))
                    .action(fenk::ArgAction::Set);
                let arg = arg.help("What to add").long_help(None);
                let arg = if for_update { arg.required(false) } else { arg };
                arg
            });
            __fenk_subcommand.about("Add things").long_about(None)
        }
    });
    let __fenk_app = __fenk_app.subcommand({
        let __fenk_subcommand = fenk::Command::new("remove");
        let __fenk_subcommand = __fenk_subcommand;
        let __fenk_subcommand = if for_update {
            <RemoveArgs as fenk::Args>::augment_args_for_update(__fenk_subcommand)
        } else {
            <RemoveArgs as fenk::Args>::augment_args(__fenk_subcommand)
        };
        __fenk_subcommand.alias("rm")
    });
    let __fenk_app = __fenk_app.external_subcommand_value_parser(fenk::value_parser!(String));
    __fenk_app
}

impl fenk::Subcommand for Sub {
    fn augment_subcommands<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        sub_commands(__fenk_app, false)
    }
    fn augment_subcommands_for_update<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        sub_commands(__fenk_app, true)
    }
    fn has_subcommand(__fenk_name: &str) -> bool {
        true
    }
}

/// `#[derive(Parser)] #[command(name = "tool", version = "1.2.3")] /// A test tool.
/// struct Cli { /// The name.
/// #[arg(short, long)] name: String,
/// #[arg(short, long, env = "FENK_GEN_COUNT")] count: Option<u32>,
/// #[arg(short, long, global = true)] verbose: bool,
/// #[arg(short, action = fenk::ArgAction::Count)] quiet: u8,
/// #[arg(long, value_enum, default_value_t = Mode::Fast)] mode: Mode,
/// #[arg(long, value_delimiter = ',')] tag: Vec<String>,
/// #[arg(long)] level: Option<Option<u64>>,
/// #[arg(long, default_values_t = [1, 2])] ids: Vec<u32>,
/// #[arg(long, default_value_os_t = PathBuf::from("out"))] out: PathBuf,
/// #[command(flatten)] net: Option<Net>,
/// #[command(subcommand)] cmd: Option<Sub> }`
#[derive(Debug, PartialEq)]
struct Cli {
    name: String,
    count: Option<u32>,
    verbose: bool,
    quiet: u8,
    mode: Mode,
    tag: Vec<String>,
    level: Option<Option<u64>>,
    ids: Vec<u32>,
    out: PathBuf,
    net: Option<Net>,
    cmd: Option<Sub>,
}

macro_rules! required_read {
    ($m:ident, $ty:ty, $id:literal) => {
        $m.remove_one::<$ty>($id).ok_or_else(|| {
            fenk::Error::raw(
                fenk::error::ErrorKind::MissingRequiredArgument,
                concat!("the following required argument was not provided: ", $id),
            )
        })?
    };
}

impl fenk::FromArgMatches for Cli {
    fn from_arg_matches(
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        Self::from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn from_arg_matches_mut(
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        #![allow(deprecated)]
        let v = Cli {
            name: required_read!(__fenk_arg_matches, String, "name"),
            count: __fenk_arg_matches.remove_one::<u32>("count"),
            verbose: required_read!(__fenk_arg_matches, bool, "verbose"),
            quiet: required_read!(__fenk_arg_matches, u8, "quiet"),
            mode: required_read!(__fenk_arg_matches, Mode, "mode"),
            tag: __fenk_arg_matches
                .remove_many::<String>("tag")
                .map(|v| v.collect::<Vec<_>>())
                .unwrap_or_else(Vec::new),
            level: if __fenk_arg_matches.contains_id("level") {
                Some(__fenk_arg_matches.remove_one::<u64>("level"))
            } else {
                None
            },
            ids: __fenk_arg_matches
                .remove_many::<u32>("ids")
                .map(|v| v.collect::<Vec<_>>())
                .unwrap_or_else(Vec::new),
            out: required_read!(__fenk_arg_matches, PathBuf, "out"),
            net: {
                let group_id =
                    <Net as fenk::Args>::group_id().expect("asserted during `Arg` creation");
                if __fenk_arg_matches.contains_id(group_id.as_str()) {
                    Some(<Net as fenk::FromArgMatches>::from_arg_matches_mut(
                        __fenk_arg_matches,
                    )?)
                } else {
                    None
                }
            },
            cmd: {
                if __fenk_arg_matches
                    .subcommand_name()
                    .map(<Sub as fenk::Subcommand>::has_subcommand)
                    .unwrap_or(false)
                {
                    Some(<Sub as fenk::FromArgMatches>::from_arg_matches_mut(
                        __fenk_arg_matches,
                    )?)
                } else {
                    None
                }
            },
        };
        ::std::result::Result::Ok(v)
    }
    fn update_from_arg_matches(
        &mut self,
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        self.update_from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn update_from_arg_matches_mut(
        &mut self,
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        #![allow(deprecated)]
        if __fenk_arg_matches.contains_id("name") {
            #[allow(non_snake_case)]
            let name = &mut self.name;
            *name = required_read!(__fenk_arg_matches, String, "name")
        }
        if __fenk_arg_matches.contains_id("count") {
            #[allow(non_snake_case)]
            let count = &mut self.count;
            *count = __fenk_arg_matches.remove_one::<u32>("count")
        }
        if __fenk_arg_matches.contains_id("verbose") {
            #[allow(non_snake_case)]
            let verbose = &mut self.verbose;
            *verbose = required_read!(__fenk_arg_matches, bool, "verbose")
        }
        if __fenk_arg_matches.contains_id("tag") {
            #[allow(non_snake_case)]
            let tag = &mut self.tag;
            *tag = __fenk_arg_matches
                .remove_many::<String>("tag")
                .map(|v| v.collect::<Vec<_>>())
                .unwrap_or_else(Vec::new)
        }
        {
            #[allow(non_snake_case)]
            let cmd = &mut self.cmd;
            if let Some(cmd) = cmd.as_mut() {
                <Sub as fenk::FromArgMatches>::update_from_arg_matches_mut(
                    cmd,
                    __fenk_arg_matches,
                )?;
            } else {
                *cmd = Some(<Sub as fenk::FromArgMatches>::from_arg_matches_mut(
                    __fenk_arg_matches,
                )?);
            }
        }
        ::std::result::Result::Ok(())
    }
}

fn cli_args(__fenk_app: fenk::Command, for_update: bool) -> fenk::Command {
    {
        let __fenk_app = __fenk_app.group(fenk::ArgGroup::new("Cli").multiple(true).args({
            let members: [fenk::Id; 0] = [];
            members
        }));
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("name")
                .value_name("NAME")
                .required(true && fenk::ArgAction::Set.takes_values())
                .value_parser(fenk::value_parser!(String))
                .action(fenk::ArgAction::Set);
            let arg = arg.help("The name").long_help(None).short('n').long("name");
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("count")
                .value_name("COUNT")
                .value_parser(fenk::value_parser!(u32))
                .action(fenk::ArgAction::Set);
            let arg = arg.short('c').long("count").env("FENK_GEN_COUNT");
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("verbose")
                .value_name("VERBOSE")
                .required(true && fenk::ArgAction::SetTrue.takes_values())
                .value_parser(fenk::value_parser!(bool))
                .action(fenk::ArgAction::SetTrue);
            let arg = arg.short('v').long("verbose").global(true);
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("quiet")
                .value_name("QUIET")
                .required(true && fenk::ArgAction::Count.takes_values())
                .value_parser(fenk::value_parser!(u8))
                .action(fenk::ArgAction::Count);
            let arg = arg.short('q');
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("mode")
                .value_name("MODE")
                .required(false && fenk::ArgAction::Set.takes_values())
                .value_parser(fenk::value_parser!(Mode))
                .action(fenk::ArgAction::Set);
            let arg = arg.long("mode").default_value({
                static DEFAULT_VALUE: ::std::sync::OnceLock<String> = ::std::sync::OnceLock::new();
                let s = DEFAULT_VALUE.get_or_init(|| {
                    let val: Mode = Mode::Fast;
                    fenk::ValueEnum::to_possible_value(&val)
                        .unwrap()
                        .get_name()
                        .to_owned()
                });
                let s: &'static str = &*s;
                s
            });
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("tag")
                .value_name("TAG")
                .value_parser(fenk::value_parser!(String))
                .action(fenk::ArgAction::Append);
            let arg = arg.long("tag").value_delimiter(',');
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("level")
                .value_name("LEVEL")
                .num_args(0..=1)
                .value_parser(fenk::value_parser!(u64))
                .action(fenk::ArgAction::Set);
            let arg = arg.long("level");
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("ids")
                .value_name("IDS")
                .value_parser(fenk::value_parser!(u32))
                .action(fenk::ArgAction::Append);
            let arg = arg.long("ids").default_values({
                {
                    fn iter_to_vals<T>(
                        iterable: impl IntoIterator<Item = T>,
                    ) -> impl Iterator<Item = String>
                    where
                        T: ::std::borrow::Borrow<u32>,
                    {
                        iterable.into_iter().map(|val| val.borrow().to_string())
                    }
                    static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<String>> =
                        ::std::sync::OnceLock::new();
                    static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&str>> =
                        ::std::sync::OnceLock::new();
                    DEFAULT_VALUES
                        .get_or_init(|| {
                            DEFAULT_STRINGS
                                .get_or_init(|| iter_to_vals([1, 2]).collect())
                                .iter()
                                .map(::std::string::String::as_str)
                                .collect()
                        })
                        .iter()
                        .copied()
                }
            });
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        let __fenk_app = __fenk_app.arg({
            #[allow(deprecated)]
            let arg = fenk::Arg::new("out")
                .value_name("OUT")
                .required(false && fenk::ArgAction::Set.takes_values())
                .value_parser(fenk::value_parser!(PathBuf))
                .action(fenk::ArgAction::Set);
            let arg = arg.long("out").default_value({
                static DEFAULT_VALUE: ::std::sync::OnceLock<::std::ffi::OsString> =
                    ::std::sync::OnceLock::new();
                let s = DEFAULT_VALUE.get_or_init(|| {
                    let val: PathBuf = PathBuf::from("out");
                    ::std::ffi::OsString::from(val)
                });
                let s: &'static ::std::ffi::OsStr = &*s;
                s
            });
            let arg = if for_update { arg.required(false) } else { arg };
            arg
        });
        <Net as fenk::Args>::group_id()
            .expect("cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`");
        let __fenk_app = __fenk_app.next_help_heading("Network");
        let __fenk_app = if for_update {
            <Net as fenk::Args>::augment_args_for_update(__fenk_app)
        } else {
            <Net as fenk::Args>::augment_args(__fenk_app)
        };
        let __fenk_app = <Sub as fenk::Subcommand>::augment_subcommands(__fenk_app);
        let __fenk_app = if for_update {
            __fenk_app
                .subcommand_required(false)
                .arg_required_else_help(false)
        } else {
            __fenk_app
        };
        __fenk_app
            .version("1.2.3")
            .about("A test tool")
            .long_about(None)
    }
}

impl fenk::Args for Cli {
    fn group_id() -> Option<fenk::Id> {
        Some(fenk::Id::from("Cli"))
    }
    fn augment_args<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        cli_args(__fenk_app, false)
    }
    fn augment_args_for_update<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        cli_args(__fenk_app, true)
    }
}

impl fenk::CommandFactory for Cli {
    fn command<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new("tool");
        <Self as fenk::Args>::augment_args(__fenk_app)
    }
    fn command_for_update<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new("tool");
        <Self as fenk::Args>::augment_args_for_update(__fenk_app)
    }
}

#[automatically_derived]
#[allow(unused_qualifications, clippy::redundant_locals)]
impl fenk::Parser for Cli {}

fn base() -> Cli {
    Cli {
        name: "x".into(),
        count: None,
        verbose: false,
        quiet: 0,
        mode: Mode::Fast,
        tag: vec![],
        level: None,
        ids: vec![1, 2],
        out: PathBuf::from("out"),
        net: None,
        cmd: None,
    }
}

/// Held while parsing `Cli`, whose `count` reads `FENK_GEN_COUNT`, so the
/// test that sets the variable does not leak it into the others.
static ENV_LOCK: std::sync::Mutex<()> = std::sync::Mutex::new(());

fn parse(args: &[&str]) -> Result<Cli, fenk::Error> {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    parse_holding_lock(args)
}

fn parse_holding_lock(args: &[&str]) -> Result<Cli, fenk::Error> {
    Cli::try_parse_from(std::iter::once("tool").chain(args.iter().copied()))
}

#[test]
fn fields_read_back_from_argv() {
    let cases: &[(&[&str], Cli)] = &[
        (&["-n", "x"], base()),
        (
            &["--name=x", "-c", "7"],
            Cli {
                count: Some(7),
                ..base()
            },
        ),
        (
            &["-nx", "-vqq"],
            Cli {
                verbose: true,
                quiet: 2,
                ..base()
            },
        ),
        (
            &["-n", "x", "--mode", "slow"],
            Cli {
                mode: Mode::Slow,
                ..base()
            },
        ),
        (
            &["-n", "x", "--mode", "s"],
            Cli {
                mode: Mode::Slow,
                ..base()
            },
        ),
        (
            &["-n", "x", "--mode=read-only"],
            Cli {
                mode: Mode::ReadOnly,
                ..base()
            },
        ),
        (
            &["-n", "x", "--tag", "a,b", "--tag", "c"],
            Cli {
                tag: vec!["a".into(), "b".into(), "c".into()],
                ..base()
            },
        ),
        (
            &["-n", "x", "--level"],
            Cli {
                level: Some(None),
                ..base()
            },
        ),
        (
            &["-n", "x", "--level", "3"],
            Cli {
                level: Some(Some(3)),
                ..base()
            },
        ),
        (
            &["-n", "x", "--ids", "9", "--ids", "8"],
            Cli {
                ids: vec![9, 8],
                ..base()
            },
        ),
        (
            &["-n", "x", "--out", "dir"],
            Cli {
                out: PathBuf::from("dir"),
                ..base()
            },
        ),
        (
            &["-n", "x", "--host", "h"],
            Cli {
                net: Some(Net {
                    host: Some("h".into()),
                    port: 80,
                }),
                ..base()
            },
        ),
        (
            &["-n", "x", "--port", "8080"],
            Cli {
                net: Some(Net {
                    host: None,
                    port: 8080,
                }),
                ..base()
            },
        ),
    ];
    for (argv, want) in cases {
        match parse(argv) {
            Ok(got) => assert_eq!(&got, want, "argv {argv:?}"),
            Err(e) => panic!("argv {argv:?}: {e}"),
        }
    }
}

#[test]
fn subcommands_read_back_from_argv() {
    let cases: &[(&[&str], Sub)] = &[
        (
            &["add", "thing"],
            Sub::Add {
                force: false,
                item: "thing".into(),
                verbose: false,
            },
        ),
        (
            &["add", "--force", "thing", "-v"],
            Sub::Add {
                force: true,
                item: "thing".into(),
                verbose: true,
            },
        ),
        (
            &["-v", "add", "thing"],
            Sub::Add {
                force: false,
                item: "thing".into(),
                verbose: true,
            },
        ),
        (
            &["rm", "-r", "a", "b"],
            Sub::Remove(RemoveArgs {
                recursive: true,
                paths: vec!["a".into(), "b".into()],
            }),
        ),
        (
            &["remove"],
            Sub::Remove(RemoveArgs {
                recursive: false,
                paths: vec![],
            }),
        ),
        (
            &["frob", "--x", "-y", "z"],
            Sub::Other(vec!["frob".into(), "--x".into(), "-y".into(), "z".into()]),
        ),
        (&["frob"], Sub::Other(vec!["frob".into()])),
    ];
    for (argv, want) in cases {
        let mut full = vec!["-n", "x"];
        full.extend_from_slice(argv);
        match parse(&full) {
            Ok(got) => assert_eq!(got.cmd.as_ref(), Some(want), "argv {argv:?}"),
            Err(e) => panic!("argv {argv:?}: {e}"),
        }
    }
}

#[test]
fn global_flag_shows_in_parent_and_subcommand() {
    let cli = parse(&["-n", "x", "add", "thing", "--verbose"]).unwrap();
    assert!(
        cli.verbose,
        "a global given after the subcommand reaches the parent"
    );
    assert_eq!(
        cli.cmd,
        Some(Sub::Add {
            force: false,
            item: "thing".into(),
            verbose: true
        })
    );
}

#[test]
fn env_fills_an_option_and_the_command_line_wins() {
    let env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    std::env::set_var("FENK_GEN_COUNT", "41");
    let from_env = parse_holding_lock(&["-n", "x"]).map(|c| c.count);
    let from_argv = parse_holding_lock(&["-n", "x", "-c", "2"]).map(|c| c.count);
    std::env::set_var("FENK_GEN_COUNT", "many");
    let bad = parse_holding_lock(&["-n", "x"]).map(|c| c.count);
    std::env::remove_var("FENK_GEN_COUNT");
    drop(env);
    assert_eq!(from_env.unwrap(), Some(41));
    assert_eq!(from_argv.unwrap(), Some(2));
    let e = bad.unwrap_err();
    assert_eq!(e.kind(), ErrorKind::ValueValidation);
    assert!(
        e.to_string()
            .contains("invalid value 'many' for '--count <COUNT>'"),
        "{e}"
    );
}

#[test]
fn errors_come_back_with_their_kinds() {
    let cases: &[(&[&str], ErrorKind, &str)] = &[
        (
            &[],
            ErrorKind::MissingRequiredArgument,
            "the following required arguments were not provided:\n  --name <NAME>",
        ),
        (
            &["-n"],
            ErrorKind::InvalidValue,
            "a value is required for '--name <NAME>' but none was supplied",
        ),
        (
            &["-n", "x", "--bogus"],
            ErrorKind::UnknownArgument,
            "unexpected argument '--bogus' found",
        ),
        (
            &["-n", "x", "-c", "x1"],
            ErrorKind::ValueValidation,
            "invalid value 'x1' for '--count <COUNT>': invalid digit found in string",
        ),
        (
            &["-n", "x", "--mode", "warp"],
            ErrorKind::InvalidValue,
            "invalid value 'warp' for '--mode <MODE>'\n  [possible values: fast, slow, read-only]",
        ),
        (
            &["-n", "x", "--verbose=yes"],
            ErrorKind::TooManyValues,
            "unexpected value 'yes' for '--verbose' found",
        ),
        (
            &["-n", "x", "add"],
            ErrorKind::MissingRequiredArgument,
            "<ITEM>",
        ),
        (
            &["-n", "x", "--help"],
            ErrorKind::DisplayHelp,
            "Usage: tool [OPTIONS] --name <NAME> [COMMAND]",
        ),
        (&["-V"], ErrorKind::DisplayVersion, "tool 1.2.3"),
        (
            &["add", "--help"],
            ErrorKind::DisplayHelp,
            "Usage: tool add [OPTIONS] <ITEM>",
        ),
    ];
    for (argv, kind, text) in cases {
        let e = parse(argv).unwrap_err();
        assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
        assert!(e.to_string().contains(text), "argv {argv:?}: {e}");
    }
}

#[test]
fn help_lists_about_options_positionals_headings_and_subcommands() {
    // Help shows the current value of `FENK_GEN_COUNT`, which other tests set.
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    let help = Cli::command().render_help();
    for needle in [
        "A test tool\n\nUsage: tool [OPTIONS] --name <NAME> [COMMAND]\n",
        "Commands:\n  add     Add things\n  remove\n  help    Print this message or the help of the given subcommand(s)\n",
        "  -n, --name <NAME>      The name\n",
        "      --mode <MODE>      [default: fast] [possible values: fast, slow, read-only]\n",
        "  -c, --count <COUNT>    [env: FENK_GEN_COUNT]\n",
        "      --level [<LEVEL>]\n",
        "  -h, --help             Print help\n  -V, --version          Print version\n",
        "Network:\n      --host <HOST>\n      --port <PORT>  [default: 80]\n",
    ] {
        assert!(help.contains(needle), "missing {needle:?} in\n{help}");
    }
}

#[test]
fn update_changes_given_fields_and_keeps_others() {
    let mut cli = parse(&["-n", "x", "-c", "5", "--tag", "a", "add", "thing"]).unwrap();
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    cli.try_update_from(["tool", "--tag", "b", "add", "--force", "other"])
        .unwrap();
    assert_eq!(cli.name, "x", "not given in the update: kept");
    assert_eq!(cli.count, Some(5), "kept");
    assert_eq!(cli.tag, vec!["b".to_string()]);
    assert_eq!(
        cli.cmd,
        Some(Sub::Add {
            force: true,
            item: "other".into(),
            verbose: false
        })
    );

    cli.try_update_from(["tool", "rm", "p"]).unwrap();
    assert_eq!(
        cli.cmd,
        Some(Sub::Remove(RemoveArgs {
            recursive: false,
            paths: vec!["p".into()]
        }))
    );
}

#[test]
fn occurrences_group_values_per_occurrence() {
    let cmd = fenk::Command::new("t").arg(
        fenk::Arg::new("pair")
            .long("pair")
            .num_args(2)
            .value_parser(fenk::value_parser!(String))
            .action(fenk::ArgAction::Append),
    );
    let mut __fenk_arg_matches = cmd
        .clone()
        .try_get_matches_from(["t", "--pair", "a", "b", "--pair", "c", "d"])
        .unwrap();
    let pairs = __fenk_arg_matches
        .remove_occurrences::<String>("pair")
        .map(|g| {
            g.map(::std::iter::Iterator::collect)
                .collect::<Vec<Vec<_>>>()
        })
        .unwrap_or_else(Vec::new);
    assert_eq!(pairs, vec![vec!["a", "b"], vec!["c", "d"]]);
    let e = cmd.try_get_matches_from(["t", "--pair", "a"]).unwrap_err();
    assert_eq!(e.kind(), ErrorKind::WrongNumberOfValues, "{e}");
}

/// `#[derive(Parser)] enum Tool { Init, Run(RemoveArgs) }`
#[derive(Debug, PartialEq)]
enum Tool {
    Init,
    Run(RemoveArgs),
}

impl fenk::FromArgMatches for Tool {
    fn from_arg_matches(
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        Self::from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn from_arg_matches_mut(
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<Self, fenk::Error> {
        #![allow(deprecated)]
        if let Some((__fenk_name, mut __fenk_arg_sub_matches)) =
            __fenk_arg_matches.remove_subcommand()
        {
            let __fenk_arg_matches = &mut __fenk_arg_sub_matches;
            if __fenk_name == "init" && !__fenk_arg_matches.contains_id("") {
                return ::std::result::Result::Ok(Self::Init);
            }
            if __fenk_name == "run" && !__fenk_arg_matches.contains_id("") {
                return ::std::result::Result::Ok(Self::Run(
                    <RemoveArgs as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?,
                ));
            }
            ::std::result::Result::Err(fenk::Error::raw(
                fenk::error::ErrorKind::InvalidSubcommand,
                format!("the subcommand '{}' wasn't recognized", __fenk_name),
            ))
        } else {
            ::std::result::Result::Err(fenk::Error::raw(
                fenk::error::ErrorKind::MissingSubcommand,
                "a subcommand is required but one was not provided",
            ))
        }
    }
    fn update_from_arg_matches(
        &mut self,
        __fenk_arg_matches: &fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        self.update_from_arg_matches_mut(&mut __fenk_arg_matches.clone())
    }
    fn update_from_arg_matches_mut<'b>(
        &mut self,
        __fenk_arg_matches: &mut fenk::ArgMatches,
    ) -> ::std::result::Result<(), fenk::Error> {
        #![allow(deprecated)]
        if let Some(__fenk_name) = __fenk_arg_matches.subcommand_name() {
            match self {
                Self::Init if "init" == __fenk_name => {
                    let (_, mut __fenk_arg_sub_matches) =
                        __fenk_arg_matches.remove_subcommand().unwrap();
                    let __fenk_arg_matches = &mut __fenk_arg_sub_matches;
                    {}
                }
                s => {
                    *s = <Self as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?;
                }
            }
        }
        ::std::result::Result::Ok(())
    }
}

fn tool_commands(__fenk_app: fenk::Command, for_update: bool) -> fenk::Command {
    let __fenk_app = __fenk_app;
    let __fenk_app = __fenk_app.subcommand({
        let __fenk_subcommand = fenk::Command::new("init");
        let __fenk_subcommand = __fenk_subcommand;
        let __fenk_subcommand = __fenk_subcommand;
        __fenk_subcommand
    });
    let __fenk_app = __fenk_app.subcommand({
        let __fenk_subcommand = fenk::Command::new("run");
        let __fenk_subcommand = __fenk_subcommand;
        let __fenk_subcommand = if for_update {
            <RemoveArgs as fenk::Args>::augment_args_for_update(__fenk_subcommand)
        } else {
            <RemoveArgs as fenk::Args>::augment_args(__fenk_subcommand)
        };
        __fenk_subcommand
    });
    __fenk_app
}

impl fenk::Subcommand for Tool {
    fn augment_subcommands<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        tool_commands(__fenk_app, false)
    }
    fn augment_subcommands_for_update<'b>(__fenk_app: fenk::Command) -> fenk::Command {
        tool_commands(__fenk_app, true)
    }
    fn has_subcommand(__fenk_name: &str) -> bool {
        if "init" == __fenk_name {
            return true;
        }
        if "run" == __fenk_name {
            return true;
        }
        false
    }
}

impl fenk::CommandFactory for Tool {
    fn command<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new("tool")
            .subcommand_required(true)
            .arg_required_else_help(true);
        <Self as fenk::Subcommand>::augment_subcommands(__fenk_app)
    }
    fn command_for_update<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new("tool");
        <Self as fenk::Subcommand>::augment_subcommands_for_update(__fenk_app)
            .subcommand_required(false)
            .arg_required_else_help(false)
    }
}

#[automatically_derived]
impl fenk::Parser for Tool {}

#[test]
fn parser_enum_requires_a_subcommand() {
    assert_eq!(Tool::try_parse_from(["tool", "init"]).unwrap(), Tool::Init);
    assert_eq!(
        Tool::try_parse_from(["tool", "run", "-r"]).unwrap(),
        Tool::Run(RemoveArgs {
            recursive: true,
            paths: vec![]
        })
    );
    let cases: &[(&[&str], ErrorKind)] = &[
        (
            &["tool"],
            ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand,
        ),
        (&["tool", "-r"], ErrorKind::UnknownArgument),
        (&["tool", "frob"], ErrorKind::InvalidSubcommand),
        (&["tool", "help", "run"], ErrorKind::DisplayHelp),
    ];
    for (argv, kind) in cases {
        let e = Tool::try_parse_from(*argv).unwrap_err();
        assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
    }
    let e = Tool::try_parse_from(["tool"]).unwrap_err();
    assert_eq!(e.exit_code(), 2);
    assert!(e.to_string().contains("Commands:\n  init\n  run\n"), "{e}");

    let mut tool = Tool::Init;
    tool.try_update_from(["tool"]).unwrap();
    assert_eq!(
        tool,
        Tool::Init,
        "an update without a subcommand changes nothing"
    );
    tool.try_update_from(["tool", "run", "p"]).unwrap();
    assert_eq!(
        tool,
        Tool::Run(RemoveArgs {
            recursive: false,
            paths: vec!["p".into()]
        })
    );
}

#[test]
fn raw_errors_of_from_arg_matches_get_the_usage_line() {
    // A matches value without the subcommand the enum needs: the generated
    // read reports it through `Error::raw`.
    let e = Tool::from_arg_matches(&fenk::ArgMatches::default()).unwrap_err();
    assert_eq!(e.kind(), ErrorKind::MissingSubcommand);
    assert_eq!(
        e.to_string(),
        "error: a subcommand is required but one was not provided"
    );
    let formatted = e.format(&Tool::command());
    assert!(formatted
        .to_string()
        .ends_with("\n\nUsage: tool <COMMAND>\n\nFor more information, try '--help'."));
}

#[test]
fn subcommand_trait_is_usable_through_box() {
    assert!(<Box<Tool> as Subcommand>::has_subcommand("run"));
    assert!(!<Box<Tool> as Subcommand>::has_subcommand("walk"));
}
