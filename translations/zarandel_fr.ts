<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>zarandel::ActivityList</name>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory (1 player)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory (2 players)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap (2 players)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::ChildrenDialog</name>
    <message>
        <source>Children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not added: %2. Nothing was changed; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not changed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not changed: %2. Nothing was changed; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::ClassAddress</name>
    <message>
        <source>the class database&apos;s address holds a password. Zarandel never keeps a password: remove it from the address and put it in the file .pgpass of the user&apos;s home folder (readable by that user only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class database&apos;s address is not a PostgreSQL address (postgresql://user@server/database)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class database&apos;s address has an option Zarandel cannot pass on (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class database&apos;s address holds a &quot;;&quot;, which Zarandel cannot pass on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::ClassDatabaseDialog</name>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>school-server, or a socket folder; empty: this computer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address in the options cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No server: the children&apos;s progress is kept on this computer only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It works: the class database is ready, with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It does not work: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It does not work. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::ContinueBox</name>
    <message>
        <source> Again? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Yes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::GetNames</name>
    <message>
        <source> Player 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Player 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Key? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chose that key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::GetWords</name>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::HelpPages</name>
    <message>
        <source>Voices: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words/Quiz/Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory/Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zarandel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable vocabulary pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::JigsawBox</name>
    <message>
        <source>Show how many pieces?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::Language</name>
    <message>
        <source>en</source>
        <comment>The code of this translation&apos;s language, as in the folder names of help/pages/</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::MainForm</name>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show voice recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the voices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask missed words first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topics as pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::NamedVoices</name>
    <message>
        <source>a voice&apos;s name is 1 to 32 small letters, digits or hyphens (&quot;maria&quot;, &quot;senora-lopez&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::OwnVoices</name>
    <message>
        <source>make room on the disk, then try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try again, or ask whoever looks after this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be saved: %1. The earlier voices are kept; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the files could not be put in their places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a recording could not be taken away. Check that %1 can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zarandel open elsewhere (on another screen, or another computer sharing this home folder) is saving recordings at this moment, so nothing was changed. Try again in a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a voice must be a WAV file of 22,050 Hz, 16-bit, mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a WAV file, and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a WAV file of another kind (compressed, or with other samples), and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged: its WAV header is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1 Hz, %2-bit, %3, and %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: the file ends before the sound its header announces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lasts %1 seconds, and a voice must be shorter than 6 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any voice of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was heard, or it was too short. Speak close to the microphone and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too quiet: it was barely heard. Speak closer to the microphone, or turn its level up, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too loud: the loudest sounds were cut off by the microphone. Speak a little further from it, or turn its level down, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voice of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording is too long: a voice must be shorter than 6 seconds. Record it again, saying it more quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording was not kept: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::OwnVoicesWindow</name>
    <message>
        <source>Record the voices - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a text and press Record, say it, then press Stop. Listen to it, then keep it or discard it. A kept recording is heard wherever the program says that text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the program&apos;s voice again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all recordings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add recordings from a file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record all, guided...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 texts of this topic have your voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used (damaged, or not a voice of the program) in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone could be opened. Plug one in, then open this window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording... say &quot;%1&quot;, then press Stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to it, then keep it or discard it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was heard. Speak close to the microphone and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept: &quot;%1&quot; is now said in your voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recording of &quot;%1&quot; could not be removed from %2. Check that the folder can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add recordings from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the recordings from %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recordings form a voice other computers can have too. Give it, once, a short name (small letters, digits, hyphens), the speaker&apos;s name as others should credit it, and the licence the speaker chooses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voice&apos;s name could not be kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::PictureMenu</name>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::Program</name>
    <message>
        <source>Zarandel is already open on this computer, but its window did not come forward. Look for it on the task bar. If it cannot be found, log out and back in, then start Zarandel again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::ProgressCommands</name>
    <message>
        <source>The class database is not used: %1. The children&apos;s progress is kept on this computer until the address is mended (Options &gt; Class database...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be written in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser opened the page. It was written to:

%1

Open this file with a web browser to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 could not be changed (%2): nothing was forgotten. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progress file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The child was forgotten, but these pages still show the name and could not be changed; delete them yourself:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not yet kept: %2. %3 kept as soon as the file can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not yet sent to the class database: %2. %3 sent as soon as it can be reached; until then %4 on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they are kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A damaged progress file was set aside as %1 and a new one started; the children and games it held are not in the lists here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice could not be written to the options file; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget this child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 and everything %1 played?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::ProgressDatabase</name>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is using the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the progress file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s user may not do it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make room on the disk, then start Zarandel again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close the program that has it open, then start Zarandel again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check that the file can be written to, then start Zarandel again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start Zarandel again later, or ask whoever looks after this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this computer&apos;s user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 refused the password of the user %2 (the file .pgpass in the home folder gives it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 asks for the password of the user %2, and no file .pgpass in the home folder gives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 has no user %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 has no database %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 does not let the user %2 in from this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 does not give the secure connection the address asks for (sslmode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 refused the user %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user %1 may not do that in the class database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class database refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 has no room left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class database could not be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be kept: the SQLite driver of Qt is not installed (Debian&apos;s package libqt6sql6-sqlite).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The children&apos;s progress is not kept this time: %1 could not be used (%2). Nothing in it was changed; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The children&apos;s progress is not kept this time: %1 was written by a newer version of Zarandel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a progress file of Zarandel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class database cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt is not installed (Debian&apos;s package libqt6sql6-psql)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class database cannot be used now: %1. Games are kept on this computer meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tables were not made by Zarandel, and are left as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was brought up by a newer version of Zarandel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is older than this Zarandel, and the user %1 may not bring it up to date: start Zarandel once as the database&apos;s owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The children&apos;s progress file could not be read (%1). It was kept as %2, and a new one was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The children&apos;s progress file %1 could not be read (%2), nor moved aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is already a child called %1 (give another name, &quot;%1 M.&quot; say)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is already a child called %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::ProgressPage</name>
    <message>
        <source>&lt;svg class=&quot;chart&quot; width=&quot;%1&quot; height=&quot;%2&quot; role=&quot;img&quot; aria-label=&quot;right first time, word by word&quot;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h1&gt;%1&lt;/h1&gt;
&lt;p class=&quot;note&quot;&gt;What %1 has played, word by word. Made %2.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Nothing played yet.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table&gt;
&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Word&lt;/th&gt;&lt;th&gt;Right first time&lt;/th&gt;&lt;th&gt;Last seen&lt;/th&gt;&lt;th&gt;Taken for&lt;/th&gt;&lt;th&gt;Memory pairs&lt;/th&gt;&lt;th&gt;Words clicks&lt;/th&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr class=&quot;missed&quot;&gt;&lt;td class=&quot;pic&quot;&gt;&lt;img src=&quot;%1&quot; alt=&quot;&quot;&gt;&lt;/td&gt;&lt;td colspan=&quot;6&quot;&gt;picked instead of %2 last time&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class - Zarandel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h1&gt;The class&lt;/h1&gt;
&lt;p class=&quot;note&quot;&gt;Each topic played, child by child: words right at the first pick, and the words still missed. Made %1.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Child&lt;/th&gt;&lt;th&gt;Right first time&lt;/th&gt;&lt;th&gt;Still missed&lt;/th&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::RecordAllWindow</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: every text is recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, about %1 left at this pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record all the texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space: record, and Space again to stop. Return: keep it and go on. L: listen. A: again. S: skip (it comes back at the end). Escape: stop for now; you go on where you left off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep (Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Again (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop for now (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every text has your voice. Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone could be opened. Plug one in, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording... say it, then press Space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to keep it, L to listen, A to say it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was heard. Speak close to the microphone, then press Space to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too quiet. Speak closer to the microphone, or turn its level up, then press Space to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too loud: the microphone cut off the loudest sounds. Speak a little further from it, then press Space to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it comes again at the end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::Snap</name>
    <message>
        <source> To be won: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::SnapOptions</name>
    <message>
        <source>Number of pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::Startup</name>
    <message>
        <source>the topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the voices and sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the folder %1 (%2): looked for at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- any sound output: no sound server (PulseAudio or PipeWire) answered, so nothing will be heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the program again, or put the missing folders back beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For sound, log in to the desktop again or restart the computer, and check that the speakers are plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zarandel cannot find everything it needs:
%1

%2
The program goes on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recordings, and the program&apos;s voice for the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s voice only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::TopicTable</name>
    <message>
        <source> Pets </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Colours </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numbers 1 - 10 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fruit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Time (on the hour) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numbers 11 - 20 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> People </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numbers 21 - 30 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Time (past the hour) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The months </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The classroom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Drinks </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> School </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Family </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Clothes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Time (to the hour) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numbers 31 - 50 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numbers 51 - 100 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Days </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Time (24-hour) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Food </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The body </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The head </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The farm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The zoo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sports </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The weather </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Transport </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hobbies </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Jobs </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::VoiceArchive</name>
    <message>
        <source>1 recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no recordings to save yet. Choose a text, press Record and keep what you said; then save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder, such as Documents or a USB stick, or make room on the disk, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: %1 cannot be read (%2). Record that text again, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 saved in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read as a zip archive. Choose the .zip file that &quot;Save all recordings...&quot; made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was taken from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the zip again with &quot;Save all recordings...&quot; on the computer where the voices were recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds far more files than the program has voices. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you stopped it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at its start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the zip file is damaged %1%2. Copy it again from where it came from, or make it again with &quot;Save all recordings...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no recordings. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 taken from %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::VoiceRecorder</name>
    <message>
        <source>Voice recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error has occured </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error of capturing initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error of playback initialization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::WhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::WholeFile</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the files could not be written to the disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarandel::WindowStage</name>
    <message>
        <source> Voice recorder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice recorder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
