#!/usr/bin/env bash
# The banner, the empty mode, word resolution and the end of input.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

for messages in with_messages without_messages; do
  begin_case "empty input ends at once ($messages)" $messages
  expect_stdout <<END
${BANNER}empty: qq
END
  end_case
done

begin_case "typed qq ends without echo"
stdin_is <<'END'
qq
never read
END
printf '%s' "${BANNER}empty: " | expect_stdout
end_case

begin_case "q in the empty mode prints its help and stays"
stdin_is <<'END'
q
END
expect_stdout <<END
${BANNER}empty: empty: qq
END
help_file q.help | expect_stderr
end_case

begin_case "q without help directory" without_messages
stdin_is <<'END'
q
END
expect_stdout <<END
${BANNER}empty: empty: qq
END
missing_help q.help | expect_stderr
end_case

begin_case "unknown words and case sensitivity"
stdin_is <<'END'
foo bar baz
Help
specialx
END
expect_stdout <<END
${BANNER}empty: foo: not found
empty: Help: not found
empty: specialx: not found
empty: qq
END
end_case

begin_case "blank lines run the empty command"
printf '\n   \n\t\n' | stdin_is
expect_stdout <<END
${BANNER}empty: empty: empty: empty: qq
END
end_case

begin_case "unique prefixes, exact names and ignored words"
stdin_is <<'END'
spe
spec
special extra words
  special
END
expect_stdout <<END
${BANNER}empty: not defined for now
empty: not defined for now
empty: not defined for now
empty: not defined for now
empty: qq
END
end_case

begin_case "a last line without newline is still read"
printf 'special' | stdin_is
expect_stdout <<END
${BANNER}empty: not defined for now
empty: qq
END
end_case

begin_case "q is exact although qq begins with it"
stdin_is <<'END'
q
qq
END
printf '%s' "${BANNER}empty: empty: " | expect_stdout
help_file q.help | expect_stderr
end_case

begin_case "end of input in the help mode leaves every mode"
stdin_is <<'END'
help
END
expect_stdout <<END
${BANNER}empty: help: qq
END
{
  help_file intro_mess
  echo 'enter "?" for a list of available commands; "q" to exit help mode'
  echo 'entering a command name will print an explanatory message'
} | expect_stderr
end_case

finish
