#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

// A scenario is text, one statement per line; '#' starts a comment.
//
//   token WORD                       a login token the server accepts ("token *": any)
//   connect: ACTION [; ACTION]...    run when a client connects
//   on CMD: ACTION [; ACTION]...     run when the client sends command CMD
//   on 1 ok: ... / on 1 bad: ...     run on a login (command 1) whose token is accepted / refused
//
// Actions:
//   send CMD [err N] [ctrl N] [zlib|gzip] [pieces N] FIELD...
//                                    one server frame (controller 1 and error 0 unless given),
//                                    optionally compressed, optionally written N bytes at a time
//   raw HEX...                       bytes as they stand ("90 00 03 ...")
//   garbage N                        N bytes that form no valid frame
//   oversized                        a frame header announcing a body above the client's cap
//   drop                             close the connection
//   silent                           answer nothing more on this connection (frames are still read)
//
// Fields, written big-endian in order:
//   byte N | short N | int N | long N | bool true|false|N
//   string 'text' (as it stands) | string "text" (with \" \\ \n \t escapes) | bytes HEX (no prefix)
//
// Rules run in file order; every rule that matches a command runs.

enum class Compression { None, Zlib, Gzip };

struct Field {
    enum class Type { Byte, Short, Int, Long, Bool, String, Bytes };
    Type type = Type::Int;
    int64_t number = 0;
    std::string text;  // String and Bytes
};

struct Action {
    enum class Kind { Send, Raw, Garbage, Oversized, Drop, Silent };
    Kind kind = Kind::Send;
    int16_t command = 0;
    int error = 0;
    int controller = 1;
    Compression compression = Compression::None;
    size_t pieces = 0;  // 0: one write
    std::vector<Field> fields;
    std::vector<char> bytes;  // Raw
    size_t count = 0;         // Garbage
};

struct Rule {
    enum class Trigger { Connect, Command };
    enum class Login { Any, Ok, Bad };
    Trigger trigger = Trigger::Command;
    int16_t command = 0;
    Login login = Login::Any;
    std::vector<Action> actions;
};

class Scenario {
public:
    // The lobby side of a game server (scenarios/lobby.scn).
    static Scenario lobby();
    // The mini-game (Tai Xiu) server's side: scenarios/minigame.scn.
    static Scenario miniGame();

    // Adds the statements of `text`; on a bad line nothing is added and `error` names it.
    bool add(const std::string& text, std::string* error = nullptr);
    bool acceptsToken(const std::string& token) const;

    std::vector<std::string> tokens;
    std::vector<Rule> rules;
};

// One action, as after "on CMD:".
bool parseAction(const std::string& text, Action& out, std::string* error = nullptr);

// The payload of a send action.
std::vector<char> encodeFields(const std::vector<Field>& fields);

// The data deflated in the zlib wrapper, or the gzip one for Compression::Gzip.
std::vector<char> compress(const std::vector<char>& data, Compression c);

// A server frame: body = controller, command, error, payload; compressed on request; the
// 4-byte length form when the body does not fit the 2-byte one.
std::vector<char> serverFrame(int16_t command, int error, const std::vector<char>& payload,
                              int controller = 1, Compression compression = Compression::None);

// The bytes an action writes (empty for drop and silent).
std::vector<char> actionBytes(const Action& action);

}  // namespace devserver
