// Which process the test agent's script is for (TestAgent.h): the one call
// every executable makes at its start.
//
// A test names the script in QEL_TEST_AGENT. A program may start copies of
// itself (through SYSTEM, a shell, ...), which inherit the environment; they
// must not play the script written for the process the test started. So each
// executable, at its start and before any thread exists, takes the setting
// for itself:
//
//   QEL_TEST_AGENT          the script of the process that QEL_TEST_AGENT_PROCESS names
//   QEL_TEST_AGENT_PROCESS  that process's id
//   QEL_TEST_AGENT_COPIES   the script for the copies it starts, when its
//                           script names one with a line "copies FILE"
//
// The process the test started finds no process id yet and takes the
// script. A started copy finds another process's id: it takes the copies'
// script in its place, or, when there is none, drops the setting, so that
// neither it nor what it starts plays anything. The copies' script may name
// a script for its own copies in turn. FILE is relative to the folder of the
// script that names it.
//
// Without QEL_TEST_AGENT the call does nothing: the agent is switched on by
// the environment alone. The GUI module's agent then asks whose the script is
// (TestAgentScript.h).
#pragma once

// At the start of the process, before any thread exists (it changes the
// environment).
void take_test_agent_setting();
