<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>zarandel::ActivityList</name>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Memory (1 player)</source>
        <translation>Mémoire (1 joueur)</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Mémoire 1</translation>
    </message>
    <message>
        <source>Memory (2 players)</source>
        <translation>Mémoire (2 joueurs)</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Mémoire 2</translation>
    </message>
    <message>
        <source>Snap (2 players)</source>
        <translation>Réflexe (2 joueurs)</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Réflexe</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Phrases</translation>
    </message>
</context>
<context>
    <name>zarandel::ChildrenDialog</name>
    <message>
        <source>Children</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 n&apos;a pas été ajouté(e) : %2.</translation>
    </message>
    <message>
        <source>%1 was not added: %2. Nothing was changed; try again later.</source>
        <translation>%1 n&apos;a pas été ajouté(e) : %2. Rien n&apos;a été changé ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 was not changed: %2.</source>
        <translation>%1 n&apos;a pas été modifié(e) : %2.</translation>
    </message>
    <message>
        <source>%1 was not changed: %2. Nothing was changed; try again later.</source>
        <translation>%1 n&apos;a pas été modifié(e) : %2. Rien n&apos;a été changé ; réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>zarandel::ClassAddress</name>
    <message>
        <source>the class database&apos;s address holds a password. Zarandel never keeps a password: remove it from the address and put it in the file .pgpass of the user&apos;s home folder (readable by that user only)</source>
        <translation>l&apos;adresse de la base de données de la classe contient un mot de passe. Zarandel ne garde jamais de mot de passe : retirez-le de l&apos;adresse et mettez-le dans le fichier .pgpass du dossier personnel de l&apos;utilisateur (lisible par lui seul)</translation>
    </message>
    <message>
        <source>the class database&apos;s address is not a PostgreSQL address (postgresql://user@server/database)</source>
        <translation>l&apos;adresse de la base de données de la classe n&apos;est pas une adresse PostgreSQL (postgresql://utilisateur@serveur/base)</translation>
    </message>
    <message>
        <source>the class database&apos;s address has an option Zarandel cannot pass on (%1)</source>
        <translation>l&apos;adresse de la base de données de la classe contient une option que Zarandel ne peut pas transmettre (%1)</translation>
    </message>
    <message>
        <source>the class database&apos;s address holds a &quot;;&quot;, which Zarandel cannot pass on</source>
        <translation>l&apos;adresse de la base de données de la classe contient un « ; », que Zarandel ne peut pas transmettre</translation>
    </message>
</context>
<context>
    <name>zarandel::ClassDatabaseDialog</name>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>Base de données de la classe</translation>
    </message>
    <message>
        <source>school-server, or a socket folder; empty: this computer only</source>
        <translation>serveur-ecole, ou un dossier de socket ; vide : cet ordinateur seulement</translation>
    </message>
    <message>
        <source>The address in the options cannot be used: %1.</source>
        <translation>L&apos;adresse des options ne peut pas être utilisée : %1.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>No server: the children&apos;s progress is kept on this computer only.</source>
        <translation>Pas de serveur : les progrès des élèves sont gardés sur cet ordinateur seulement.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>It works: the class database is ready, with %1.</source>
        <translation>Cela fonctionne : la base de données de la classe est prête, avec %1.</translation>
    </message>
    <message>
        <source>1 child</source>
        <translation>1 élève</translation>
    </message>
    <message>
        <source>%1 children</source>
        <translation>%1 élèves</translation>
    </message>
    <message>
        <source>It does not work: %1.</source>
        <translation>Cela ne fonctionne pas : %1.</translation>
    </message>
    <message>
        <source>It does not work. %1</source>
        <translation>Cela ne fonctionne pas. %1</translation>
    </message>
    <message>
        <source>The children and their games can be kept on the school&apos;s PostgreSQL server, so that every computer of the room knows every child. The password is not kept here: it goes in the file .pgpass of the home folder, readable by its owner only. A change is used from the next start of Zarandel.</source>
        <translation>Les élèves et leurs parties peuvent être gardés sur le serveur PostgreSQL de l&apos;école, pour que chaque ordinateur de la salle connaisse chaque élève. Le mot de passe n&apos;est pas gardé ici : il va dans le fichier .pgpass du dossier personnel, lisible par son seul propriétaire. Un changement s&apos;applique au prochain lancement de Zarandel.</translation>
    </message>
</context>
<context>
    <name>zarandel::ContinueBox</name>
    <message>
        <source> Again? </source>
        <translation> Rejouer ? </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
</context>
<context>
    <name>zarandel::GetNames</name>
    <message>
        <source> Player 1 </source>
        <translation> Joueur 1 </translation>
    </message>
    <message>
        <source> Player 2 </source>
        <translation> Joueur 2 </translation>
    </message>
    <message>
        <source> Key? </source>
        <translation> Touche ? </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>L&apos;autre joueur</translation>
    </message>
    <message>
        <source>%1 chose that key.</source>
        <translation>%1 a déjà choisi cette touche.</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 key</source>
        <translation>Touche du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 %2</source>
        <translation>Joueur %1, %2</translation>
    </message>
    <message>
        <source>%1 swatch</source>
        <translation>%1 (couleur)</translation>
    </message>
</context>
<context>
    <name>zarandel::GetWords</name>
    <message>
        <source>Topics</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annuler </translation>
    </message>
</context>
<context>
    <name>zarandel::HelpPages</name>
    <message>
        <source>Voices: </source>
        <translation>Voix : </translation>
    </message>
    <message>
        <source>&quot;All options&quot;</source>
        <translation>« Toutes les options »</translation>
    </message>
</context>
<context>
    <name>zarandel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Généralités</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Words/Quiz/Puzzle</source>
        <translation>Mots/Quiz/Puzzle</translation>
    </message>
    <message>
        <source>Memory/Snap</source>
        <translation>Mémoire/Réflexe</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>About Zarandel</source>
        <translation>À propos de Zarandel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Printable vocabulary pages</source>
        <translation>Vocabulaire à imprimer</translation>
    </message>
    <message>
        <source>All options</source>
        <translation>Toutes les options</translation>
    </message>
</context>
<context>
    <name>zarandel::JigsawBox</name>
    <message>
        <source>Show how many pieces?</source>
        <translation>Combien de pièces ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zarandel::Language</name>
    <message>
        <source>en</source>
        <comment>The code of this translation&apos;s language, as in the folder names of help/pages/</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>zarandel::MainForm</name>
    <message>
        <source>Topic</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Record the voices...</source>
        <translation>Enregistrer les voix...</translation>
    </message>
    <message>
        <source>Children...</source>
        <translation>Élèves...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progrès...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>zarandel::NamedVoices</name>
    <message>
        <source>a voice&apos;s name is 1 to 32 small letters, digits or hyphens (&quot;maria&quot;, &quot;senora-lopez&quot;)</source>
        <translation>le nom d&apos;une voix compte de 1 à 32 lettres minuscules, chiffres ou traits d&apos;union (« maria », « senora-lopez »)</translation>
    </message>
</context>
<context>
    <name>zarandel::OptionTable</name>
    <message>
        <source>Show voice recorder</source>
        <translation>Afficher l&apos;enregistreur</translation>
    </message>
    <message>
        <source>the children&apos;s recorder beside the page.</source>
        <translation>l&apos;enregistreur, à côté de la page.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Words and Quiz show the pictures in a new order.</source>
        <translation>les images de Mots et Quiz dans un autre ordre.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>the text of what is heard; a click on it says it again.</source>
        <translation>le texte entendu ; un clic le redit.</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>how many pieces of each picture are in place.</source>
        <translation>combien de pièces de l&apos;image sont en place.</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Réflexe</translation>
    </message>
    <message>
        <source>how many pictures take turns, and how fast.</source>
        <translation>combien d&apos;images, à quelle vitesse.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>your recordings, the program&apos;s, or an installed voice.</source>
        <translation>la vôtre, celle du programme ou une autre.</translation>
    </message>
    <message>
        <source>Class database...</source>
        <translation>Base de données de la classe...</translation>
    </message>
    <message>
        <source>the children&apos;s progress on the school&apos;s server.</source>
        <translation>les progrès sur le serveur de l&apos;école.</translation>
    </message>
    <message>
        <source>Ask missed words first</source>
        <translation>Demander d&apos;abord les mots manqués</translation>
    </message>
    <message>
        <source>each child&apos;s missed words are asked first.</source>
        <translation>ses mots manqués d&apos;abord.</translation>
    </message>
    <message>
        <source>Topics as pictures</source>
        <translation>Thèmes en images</translation>
    </message>
    <message>
        <source>the topics as pictures, for children who cannot read.</source>
        <translation>pour qui ne sait pas encore lire.</translation>
    </message>
    <message>
        <source>Start full screen</source>
        <translation>Démarrer en plein écran</translation>
    </message>
    <message>
        <source>the program opens full screen, for the board.</source>
        <translation>pour le tableau de la classe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <comment>an option&apos;s line in Help&apos;s list</comment>
        <translation>« %1 » : %2</translation>
    </message>
</context>
<context>
    <name>zarandel::OwnVoices</name>
    <message>
        <source>make room on the disk, then try again</source>
        <translation>libérez de la place sur le disque, puis réessayez</translation>
    </message>
    <message>
        <source>try again, or ask whoever looks after this computer</source>
        <translation>réessayez, ou demandez à la personne qui s&apos;occupe de cet ordinateur</translation>
    </message>
    <message>
        <source>it could not be saved: %1. The earlier voices are kept; %2.</source>
        <translation>l&apos;enregistrement n&apos;a pas pu être sauvegardé : %1. Les voix précédentes sont gardées ; %2.</translation>
    </message>
    <message>
        <source>the files could not be put in their places</source>
        <translation>les fichiers n&apos;ont pas pu être mis à leur place</translation>
    </message>
    <message>
        <source>a recording could not be taken away. Check that %1 can be written to, then try again.</source>
        <translation>un enregistrement n&apos;a pas pu être retiré. Vérifiez que %1 accepte l&apos;écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>%1 n&apos;accepte pas l&apos;écriture</translation>
    </message>
    <message>
        <source>Zarandel open elsewhere (on another screen, or another computer sharing this home folder) is saving recordings at this moment, so nothing was changed. Try again in a minute.</source>
        <translation>Zarandel, ouvert ailleurs (sur un autre écran, ou un autre ordinateur qui partage ce dossier personnel), sauvegarde des enregistrements en ce moment : rien n&apos;a donc été changé. Réessayez dans une minute.</translation>
    </message>
    <message>
        <source>a voice must be a WAV file of 22,050 Hz, 16-bit, mono</source>
        <translation>une voix doit être un fichier WAV de 22 050 Hz, 16 bits, mono</translation>
    </message>
    <message>
        <source>it is not a WAV file, and </source>
        <translation>ce n&apos;est pas un fichier WAV, et </translation>
    </message>
    <message>
        <source>it is a WAV file of another kind (compressed, or with other samples), and </source>
        <translation>c&apos;est un fichier WAV d&apos;un autre genre (compressé, ou avec d&apos;autres échantillons), et </translation>
    </message>
    <message>
        <source>it is damaged: its WAV header is incomplete</source>
        <translation>il est abîmé : son en-tête WAV est incomplet</translation>
    </message>
    <message>
        <source>it is %1 Hz, %2-bit, %3, and %4</source>
        <translation>il est en %1 Hz, %2 bits, %3, et %4</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stéréo</translation>
    </message>
    <message>
        <source>it is cut short: the file ends before the sound its header announces</source>
        <translation>il est tronqué : le fichier s&apos;arrête avant la fin du son qu&apos;annonce son en-tête</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>il ne contient aucun son</translation>
    </message>
    <message>
        <source>it lasts %1 seconds, and a voice must be shorter than 6 seconds</source>
        <translation>il dure %1 secondes, et une voix doit durer moins de 6 secondes</translation>
    </message>
    <message>
        <source>it is larger than any voice of the program</source>
        <translation>il est plus gros que toutes les voix du programme</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>Nothing was heard, or it was too short. Speak close to the microphone and try again.</source>
        <translation>Rien n&apos;a été entendu, ou c&apos;était trop court. Parlez près du micro et réessayez.</translation>
    </message>
    <message>
        <source>Too quiet: it was barely heard. Speak closer to the microphone, or turn its level up, and try again.</source>
        <translation>Trop faible : on l&apos;entend à peine. Parlez plus près du micro, ou montez son niveau, et réessayez.</translation>
    </message>
    <message>
        <source>Too loud: the loudest sounds were cut off by the microphone. Speak a little further from it, or turn its level down, and try again.</source>
        <translation>Trop fort : le micro a coupé les sons les plus forts. Parlez un peu plus loin du micro, ou baissez son niveau, et réessayez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voice of the program.</source>
        <translation>« %1 » n&apos;est pas une voix du programme.</translation>
    </message>
    <message>
        <source>The recording is too long: a voice must be shorter than 6 seconds. Record it again, saying it more quickly.</source>
        <translation>L&apos;enregistrement est trop long : une voix doit durer moins de 6 secondes. Enregistrez-le de nouveau en parlant plus vite.</translation>
    </message>
    <message>
        <source>The recording was not kept: </source>
        <translation>L&apos;enregistrement n&apos;a pas été gardé : </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voice the program can play: %2.</source>
        <translation>« %1 » n&apos;est pas une voix que le programme peut lire : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; comes twice.</source>
        <translation>« %1 » est là deux fois.</translation>
    </message>
</context>
<context>
    <name>zarandel::OwnVoicesWindow</name>
    <message>
        <source>Record the voices - </source>
        <translation>Enregistrer les voix - </translation>
    </message>
    <message>
        <source>Choose a text and press Record, say it, then press Stop. Listen to it, then keep it or discard it. A kept recording is heard wherever the program says that text.</source>
        <translation>Choisissez un texte et appuyez sur Enregistrer, dites-le, puis appuyez sur Arrêter. Écoutez-le, puis gardez-le ou jetez-le. Un enregistrement gardé s&apos;entend partout où le programme dit ce texte.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Jeter</translation>
    </message>
    <message>
        <source>Use the program&apos;s voice again</source>
        <translation>Reprendre la voix du programme</translation>
    </message>
    <message>
        <source>Save all recordings...</source>
        <translation>Sauvegarder tous les enregistrements...</translation>
    </message>
    <message>
        <source>Add recordings from a file...</source>
        <translation>Ajouter des enregistrements d&apos;un fichier...</translation>
    </message>
    <message>
        <source>Print the list...</source>
        <translation>Imprimer la liste...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Record all, guided...</source>
        <translation>Tout enregistrer, pas à pas...</translation>
    </message>
    <message>
        <source>Discarded.</source>
        <translation>Jeté.</translation>
    </message>
    <message>
        <source>The list could not be written.</source>
        <translation>La liste n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>la vôtre</translation>
    </message>
    <message>
        <source>the program&apos;s</source>
        <translation>celle du programme</translation>
    </message>
    <message>
        <source>%1 of %2 texts of this topic have your voice.</source>
        <translation>%1 textes sur %2 de ce thème ont votre voix.</translation>
    </message>
    <message>
        <source>Not used (damaged, or not a voice of the program) in %1: %2</source>
        <translation>Non utilisés (abîmés, ou pas une voix du programme) dans %1 : %2</translation>
    </message>
    <message>
        <source>No microphone could be opened. Plug one in, then open this window again.</source>
        <translation>Aucun micro n&apos;a pu être ouvert. Branchez-en un, puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>Recording... say &quot;%1&quot;, then press Stop.</source>
        <translation>Enregistrement... dites « %1 », puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>Listen to it, then keep it or discard it.</source>
        <translation>Écoutez-le, puis gardez-le ou jetez-le.</translation>
    </message>
    <message>
        <source>Nothing was heard. Speak close to the microphone and try again.</source>
        <translation>Rien n&apos;a été entendu. Parlez près du micro et réessayez.</translation>
    </message>
    <message>
        <source>Kept: &quot;%1&quot; is now said in your voice.</source>
        <translation>Gardé : « %1 » est maintenant dit avec votre voix.</translation>
    </message>
    <message>
        <source>Your recording of &quot;%1&quot; could not be removed from %2. Check that the folder can be written to, then try again.</source>
        <translation>Votre enregistrement de « %1 » n&apos;a pas pu être retiré de %2. Vérifiez que le dossier accepte l&apos;écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Save all recordings</source>
        <translation>Sauvegarder tous les enregistrements</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archives zip (*.zip)</translation>
    </message>
    <message>
        <source>Add recordings from a file</source>
        <translation>Ajouter des enregistrements d&apos;un fichier</translation>
    </message>
    <message>
        <source>Adding the recordings from %1...</source>
        <translation>Ajout des enregistrements de %1...</translation>
    </message>
    <message>
        <source>Your voice</source>
        <translation>Votre voix</translation>
    </message>
    <message>
        <source>Your recordings form a voice other computers can have too. Give it, once, a short name (small letters, digits, hyphens), the speaker&apos;s name as others should credit it, and the licence the speaker chooses.</source>
        <translation>Vos enregistrements forment une voix que d&apos;autres ordinateurs peuvent aussi avoir. Donnez-lui, une fois pour toutes, un nom court (lettres minuscules, chiffres, traits d&apos;union), le nom de la personne qui parle tel que les autres doivent la citer, et la licence qu&apos;elle choisit.</translation>
    </message>
    <message>
        <source>Voice&apos;s name:</source>
        <translation>Nom de la voix :</translation>
    </message>
    <message>
        <source>Spoken by:</source>
        <translation>Dite par :</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licence :</translation>
    </message>
    <message>
        <source>The voice&apos;s name could not be kept: %1.</source>
        <translation>Le nom de la voix n&apos;a pas pu être gardé : %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is said in the program&apos;s voice again.</source>
        <translation>« %1 » est de nouveau dit avec la voix du programme.</translation>
    </message>
    <message>
        <source>Every text of the topic once, with the files it is played from. &quot;yes&quot;: children hear it in your voice (%1 of %2).</source>
        <translation>Chaque texte du thème une fois, avec les fichiers d&apos;où il est joué. « oui » : les enfants l&apos;entendent avec votre voix (%1 sur %2).</translation>
    </message>
</context>
<context>
    <name>zarandel::PictureMenu</name>
    <message>
        <source>Topic</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>zarandel::Program</name>
    <message>
        <source>Zarandel is already open on this computer, but its window did not come forward. Look for it on the task bar. If it cannot be found, log out and back in, then start Zarandel again.</source>
        <translation>Zarandel est déjà ouvert sur cet ordinateur, mais sa fenêtre n&apos;est pas passée au premier plan. Cherchez-la dans la barre des tâches. Si elle est introuvable, fermez la session, rouvrez-la, puis lancez de nouveau Zarandel.</translation>
    </message>
</context>
<context>
    <name>zarandel::ProgressCommands</name>
    <message>
        <source>The class database is not used: %1. The children&apos;s progress is kept on this computer until the address is mended (Options &gt; Class database...).</source>
        <translation>La base de données de la classe n&apos;est pas utilisée : %1. Les progrès des élèves sont gardés sur cet ordinateur jusqu&apos;à ce que l&apos;adresse soit corrigée (Options &gt; Base de données de la classe...).</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>The page could not be written in %1: %2.</source>
        <translation>La page n&apos;a pas pu être écrite dans %1 : %2.</translation>
    </message>
    <message>
        <source>No web browser opened the page. It was written to:

%1

Open this file with a web browser to see it.</source>
        <translation>Aucun navigateur web n&apos;a ouvert la page. Elle a été écrite ici :

%1

Ouvrez ce fichier avec un navigateur web pour la voir.</translation>
    </message>
    <message>
        <source>The %1 could not be changed (%2): nothing was forgotten. Try again later.</source>
        <translation>Impossible de modifier %1 (%2) : rien n&apos;a été oublié. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>class database</source>
        <translation>la base de données de la classe</translation>
    </message>
    <message>
        <source>progress file</source>
        <translation>le fichier des progrès</translation>
    </message>
    <message>
        <source>The child was forgotten, but these pages still show the name and could not be changed; delete them yourself:
%1</source>
        <translation>L&apos;élève a été oublié(e), mais ces pages montrent encore son nom et n&apos;ont pas pu être modifiées ; supprimez-les vous-même :
%1</translation>
    </message>
    <message>
        <source>%1 not yet kept: %2. %3 kept as soon as the file can be written again.</source>
        <translation>%1 en attente d&apos;enregistrement : %2. %3 dès que le fichier pourra de nouveau être écrit.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partie</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 parties</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>Elle le sera</translation>
    </message>
    <message>
        <source>They are</source>
        <translation>Elles le seront</translation>
    </message>
    <message>
        <source>%1 not yet sent to the class database: %2. %3 sent as soon as it can be reached; until then %4 on this computer.</source>
        <translation>%1 en attente d&apos;envoi à la base de données de la classe : %2. %3 dès qu&apos;elle sera joignable ; d&apos;ici là, %4 sur cet ordinateur.</translation>
    </message>
    <message>
        <source>it is kept</source>
        <translation>elle est gardée</translation>
    </message>
    <message>
        <source>they are kept</source>
        <translation>elles sont gardées</translation>
    </message>
    <message>
        <source>A damaged progress file was set aside as %1 and a new one started; the children and games it held are not in the lists here.</source>
        <translation>Un fichier des progrès abîmé a été mis de côté sous le nom %1 et un nouveau a été commencé ; les élèves et les parties qu&apos;il contenait ne figurent pas dans les listes ici.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>Base de données de la classe</translation>
    </message>
    <message>
        <source>The choice could not be written to the options file; nothing was changed.</source>
        <translation>Le choix n&apos;a pas pu être écrit dans le fichier des options ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Ouvrir la page</translation>
    </message>
    <message>
        <source>Class page</source>
        <translation>Page de la classe</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Forget this child</source>
        <translation>Oublier cet élève</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exporter les progrès</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file was not written: %1</source>
        <translation>Le fichier n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <source>Remove %1 and everything %1 played?</source>
        <translation>Retirer %1 et tout ce que %1 a joué ?</translation>
    </message>
</context>
<context>
    <name>zarandel::ProgressDatabase</name>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est abîmé</translation>
    </message>
    <message>
        <source>another program is using the file</source>
        <translation>un autre programme utilise le fichier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file cannot be written to</source>
        <translation>le fichier n&apos;accepte pas l&apos;écriture</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>le disque n&apos;a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>the file refused it</source>
        <translation>le fichier a refusé</translation>
    </message>
    <message>
        <source>the progress file is not open</source>
        <translation>le fichier des progrès n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>the server refused the user</source>
        <translation>le serveur a refusé l&apos;utilisateur</translation>
    </message>
    <message>
        <source>the server&apos;s user may not do it</source>
        <translation>l&apos;utilisateur du serveur n&apos;en a pas le droit</translation>
    </message>
    <message>
        <source>the file could not be used</source>
        <translation>le fichier n&apos;a pas pu être utilisé</translation>
    </message>
    <message>
        <source>make room on the disk, then start Zarandel again</source>
        <translation>libérez de la place sur le disque, puis relancez Zarandel</translation>
    </message>
    <message>
        <source>close the program that has it open, then start Zarandel again</source>
        <translation>fermez le programme qui l&apos;a ouvert, puis relancez Zarandel</translation>
    </message>
    <message>
        <source>check that the file can be written to, then start Zarandel again</source>
        <translation>vérifiez que le fichier accepte l&apos;écriture, puis relancez Zarandel</translation>
    </message>
    <message>
        <source>start Zarandel again later, or ask whoever looks after this computer</source>
        <translation>relancez Zarandel plus tard, ou demandez à la personne qui s&apos;occupe de cet ordinateur</translation>
    </message>
    <message>
        <source>of this computer&apos;s user</source>
        <translation>de l&apos;utilisateur de cet ordinateur</translation>
    </message>
    <message>
        <source>the server %1 refused the password of the user %2 (the file .pgpass in the home folder gives it)</source>
        <translation>le serveur %1 a refusé le mot de passe de l&apos;utilisateur %2 (donné par le fichier .pgpass du dossier personnel)</translation>
    </message>
    <message>
        <source>the server %1 asks for the password of the user %2, and no file .pgpass in the home folder gives it</source>
        <translation>le serveur %1 demande le mot de passe de l&apos;utilisateur %2, et aucun fichier .pgpass du dossier personnel ne le donne</translation>
    </message>
    <message>
        <source>the server %1 has no user %2</source>
        <translation>le serveur %1 n&apos;a pas d&apos;utilisateur %2</translation>
    </message>
    <message>
        <source>the server %1 has no database %2</source>
        <translation>le serveur %1 n&apos;a pas de base de données %2</translation>
    </message>
    <message>
        <source>the server %1 does not let the user %2 in from this computer</source>
        <translation>le serveur %1 n&apos;accepte pas l&apos;utilisateur %2 depuis cet ordinateur</translation>
    </message>
    <message>
        <source>the server %1 does not give the secure connection the address asks for (sslmode)</source>
        <translation>le serveur %1 n&apos;offre pas la connexion sécurisée que demande l&apos;adresse (sslmode)</translation>
    </message>
    <message>
        <source>the server %1 cannot be reached</source>
        <translation>le serveur %1 est injoignable</translation>
    </message>
    <message>
        <source>the server %1 refused the user %2</source>
        <translation>le serveur %1 a refusé l&apos;utilisateur %2</translation>
    </message>
    <message>
        <source>the user %1 may not do that in the class database</source>
        <translation>l&apos;utilisateur %1 n&apos;a pas ce droit dans la base de données de la classe</translation>
    </message>
    <message>
        <source>the class database refused it</source>
        <translation>la base de données de la classe a refusé</translation>
    </message>
    <message>
        <source>the server %1 has no room left</source>
        <translation>le serveur %1 n&apos;a plus de place</translation>
    </message>
    <message>
        <source>the class database could not be used</source>
        <translation>la base de données de la classe n&apos;a pas pu être utilisée</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be kept: the SQLite driver of Qt is not installed (Debian&apos;s package libqt6sql6-sqlite).</source>
        <translation>Les progrès des élèves ne peuvent pas être gardés : le pilote SQLite de Qt n&apos;est pas installé (paquet Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>The children&apos;s progress is not kept this time: %1 could not be used (%2). Nothing in it was changed; %3.</source>
        <translation>Les progrès des élèves ne sont pas gardés cette fois : %1 n&apos;a pas pu être utilisé (%2). Rien n&apos;y a été changé ; %3.</translation>
    </message>
    <message>
        <source>The children&apos;s progress is not kept this time: %1 was written by a newer version of Zarandel.</source>
        <translation>Les progrès des élèves ne sont pas gardés cette fois : %1 a été écrit par une version plus récente de Zarandel.</translation>
    </message>
    <message>
        <source>not a progress file of Zarandel</source>
        <translation>ce n&apos;est pas un fichier des progrès de Zarandel</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>la table %1 manque</translation>
    </message>
    <message>
        <source>The class database cannot be used: %1.</source>
        <translation>La base de données de la classe ne peut pas être utilisée : %1.</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt is not installed (Debian&apos;s package libqt6sql6-psql)</source>
        <translation>le pilote PostgreSQL de Qt n&apos;est pas installé (paquet Debian libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>The class database cannot be used now: %1. Games are kept on this computer meanwhile.</source>
        <translation>La base de données de la classe ne peut pas être utilisée pour l&apos;instant : %1. En attendant, les parties sont gardées sur cet ordinateur.</translation>
    </message>
    <message>
        <source>its tables were not made by Zarandel, and are left as they are</source>
        <translation>ses tables n&apos;ont pas été faites par Zarandel, et sont laissées telles quelles</translation>
    </message>
    <message>
        <source>it was brought up by a newer version of Zarandel</source>
        <translation>elle a été mise à jour par une version plus récente de Zarandel</translation>
    </message>
    <message>
        <source>it is older than this Zarandel, and the user %1 may not bring it up to date: start Zarandel once as the database&apos;s owner</source>
        <translation>elle est plus ancienne que ce Zarandel, et l&apos;utilisateur %1 n&apos;a pas le droit de la mettre à jour : lancez Zarandel une fois en tant que propriétaire de la base</translation>
    </message>
    <message>
        <source>The children&apos;s progress file could not be read (%1). It was kept as %2, and a new one was started.</source>
        <translation>Le fichier des progrès des élèves n&apos;a pas pu être lu (%1). Il a été gardé sous le nom %2, et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The children&apos;s progress file %1 could not be read (%2), nor moved aside.</source>
        <translation>Le fichier des progrès des élèves %1 n&apos;a pas pu être lu (%2), ni mis de côté.</translation>
    </message>
    <message>
        <source>there is already a child called %1 (give another name, &quot;%1 M.&quot; say)</source>
        <translation>il y a déjà un élève nommé %1 (donnez un autre nom, « %1 M. » par exemple)</translation>
    </message>
    <message>
        <source>there is already a child called %1</source>
        <translation>il y a déjà un élève nommé %1</translation>
    </message>
</context>
<context>
    <name>zarandel::ProgressPage</name>
    <message>
        <source>&lt;svg class=&quot;chart&quot; width=&quot;%1&quot; height=&quot;%2&quot; role=&quot;img&quot; aria-label=&quot;right first time, word by word&quot;&gt;</source>
        <translation>&lt;svg class=&quot;chart&quot; width=&quot;%1&quot; height=&quot;%2&quot; role=&quot;img&quot; aria-label=&quot;trouvé du premier coup, mot par mot&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;%1&lt;/h1&gt;
&lt;p class=&quot;note&quot;&gt;What %1 has played, word by word. Made %2.&lt;/p&gt;
</source>
        <translation>&lt;h1&gt;%1&lt;/h1&gt;
&lt;p class=&quot;note&quot;&gt;Ce que %1 a joué, mot par mot. Page faite le %2.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nothing played yet.&lt;/p&gt;
</source>
        <translation>&lt;p&gt;Rien de joué pour l&apos;instant.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;
&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Word&lt;/th&gt;&lt;th&gt;Right first time&lt;/th&gt;&lt;th&gt;Last seen&lt;/th&gt;&lt;th&gt;Taken for&lt;/th&gt;&lt;th&gt;Memory pairs&lt;/th&gt;&lt;th&gt;Words clicks&lt;/th&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;
&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Mot&lt;/th&gt;&lt;th&gt;Trouvé du premier coup&lt;/th&gt;&lt;th&gt;Vu pour la dernière fois&lt;/th&gt;&lt;th&gt;Confondu avec&lt;/th&gt;&lt;th&gt;Paires de Mémoire&lt;/th&gt;&lt;th&gt;Clics dans Mots&lt;/th&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>&lt;tr class=&quot;missed&quot;&gt;&lt;td class=&quot;pic&quot;&gt;&lt;img src=&quot;%1&quot; alt=&quot;&quot;&gt;&lt;/td&gt;&lt;td colspan=&quot;6&quot;&gt;picked instead of %2 last time&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;tr class=&quot;missed&quot;&gt;&lt;td class=&quot;pic&quot;&gt;&lt;img src=&quot;%1&quot; alt=&quot;&quot;&gt;&lt;/td&gt;&lt;td colspan=&quot;6&quot;&gt;choisi à la place de %2 la dernière fois&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>The class - Zarandel</source>
        <translation>La classe - Zarandel</translation>
    </message>
    <message>
        <source>&lt;h1&gt;The class&lt;/h1&gt;
&lt;p class=&quot;note&quot;&gt;Each topic played, child by child: words right at the first pick, and the words still missed. Made %1.&lt;/p&gt;
</source>
        <translation>&lt;h1&gt;La classe&lt;/h1&gt;
&lt;p class=&quot;note&quot;&gt;Chaque thème joué, élève par élève : les mots trouvés du premier coup, et les mots encore manqués. Page faite le %1.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Child&lt;/th&gt;&lt;th&gt;Right first time&lt;/th&gt;&lt;th&gt;Still missed&lt;/th&gt;&lt;/tr&gt;
</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Élève&lt;/th&gt;&lt;th&gt;Trouvé du premier coup&lt;/th&gt;&lt;th&gt;Encore manqués&lt;/th&gt;&lt;/tr&gt;
</translation>
    </message>
</context>
<context>
    <name>zarandel::RecordAllWindow</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>: every text is recorded</source>
        <translation> : tous les textes sont enregistrés</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>, about %1 left at this pace</source>
        <translation>, encore %1 environ à ce rythme</translation>
    </message>
    <message>
        <source>Record all the texts</source>
        <translation>Enregistrer tous les textes</translation>
    </message>
    <message>
        <source>Space: record, and Space again to stop. Return: keep it and go on. L: listen. A: again. S: skip (it comes back at the end). Escape: stop for now; you go on where you left off.</source>
        <translation>Espace : enregistrer, et Espace de nouveau pour arrêter. Entrée : garder et continuer. L : écouter. A : recommencer. S : passer (le texte revient à la fin). Échap : arrêter pour l&apos;instant ; vous reprendrez là où vous en étiez.</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Enregistrer (Espace)</translation>
    </message>
    <message>
        <source>Listen (L)</source>
        <translation>Écouter (L)</translation>
    </message>
    <message>
        <source>Keep (Return)</source>
        <translation>Garder (Entrée)</translation>
    </message>
    <message>
        <source>Again (A)</source>
        <translation>Recommencer (A)</translation>
    </message>
    <message>
        <source>Skip (S)</source>
        <translation>Passer (S)</translation>
    </message>
    <message>
        <source>Stop for now (Esc)</source>
        <translation>Arrêter pour l&apos;instant (Échap)</translation>
    </message>
    <message>
        <source>Every text has your voice. Thank you!</source>
        <translation>Tous les textes ont votre voix. Merci !</translation>
    </message>
    <message>
        <source>Stop (Space)</source>
        <translation>Arrêter (Espace)</translation>
    </message>
    <message>
        <source>No microphone could be opened. Plug one in, then try again.</source>
        <translation>Aucun micro n&apos;a pu être ouvert. Branchez-en un, puis réessayez.</translation>
    </message>
    <message>
        <source>Recording... say it, then press Space.</source>
        <translation>Enregistrement... dites le texte, puis appuyez sur Espace.</translation>
    </message>
    <message>
        <source>Return to keep it, L to listen, A to say it again.</source>
        <translation>Entrée pour garder, L pour écouter, A pour le redire.</translation>
    </message>
    <message>
        <source>Nothing was heard. Speak close to the microphone, then press Space to try again.</source>
        <translation>Rien n&apos;a été entendu. Parlez près du micro, puis appuyez sur Espace pour réessayer.</translation>
    </message>
    <message>
        <source>Too quiet. Speak closer to the microphone, or turn its level up, then press Space to try again.</source>
        <translation>Trop faible. Parlez plus près du micro, ou montez son niveau, puis appuyez sur Espace pour réessayer.</translation>
    </message>
    <message>
        <source>Too loud: the microphone cut off the loudest sounds. Speak a little further from it, then press Space to try again.</source>
        <translation>Trop fort : le micro a coupé les sons les plus forts. Parlez un peu plus loin du micro, puis appuyez sur Espace pour réessayer.</translation>
    </message>
    <message>
        <source>Kept &quot;%1&quot;.</source>
        <translation>« %1 » gardé.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it comes again at the end.</source>
        <translation>« %1 » passé : il revient à la fin.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; for now: it comes again at the end, but the list of skipped texts could not be saved (%2), so next time it comes in its usual place.</source>
        <translation>« %1 » est passé pour l&apos;instant : il revient à la fin, mais la liste des textes passés n&apos;a pas pu être enregistrée (%2) ; la prochaine fois, il viendra à sa place habituelle.</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>zarandel::Snap</name>
    <message>
        <source> To be won: </source>
        <translation> À gagner : </translation>
    </message>
</context>
<context>
    <name>zarandel::SnapOptions</name>
    <message>
        <source>Number of pictures</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zarandel::StartWindow</name>
    <message>
        <source>© 2026 The Zarandel team. Free to share and enjoy.</source>
        <translation>© 2026 L&apos;équipe Zarandel. Partagez-le et profitez-en librement.</translation>
    </message>
</context>
<context>
    <name>zarandel::Startup</name>
    <message>
        <source>the topics</source>
        <translation>les thèmes</translation>
    </message>
    <message>
        <source>the pictures</source>
        <translation>les images</translation>
    </message>
    <message>
        <source>the voices and sounds</source>
        <translation>les voix et les sons</translation>
    </message>
    <message>
        <source>- the folder %1 (%2): looked for at %3</source>
        <translation>- le dossier %1 (%2) : cherché à %3</translation>
    </message>
    <message>
        <source>- any sound output: no sound server (PulseAudio or PipeWire) answered, so nothing will be heard</source>
        <translation>- une sortie son : aucun serveur de son (PulseAudio ou PipeWire) n&apos;a répondu, on n&apos;entendra donc rien</translation>
    </message>
    <message>
        <source>Install the program again, or put the missing folders back beside it.</source>
        <translation>Réinstallez le programme, ou remettez les dossiers manquants à côté de lui.</translation>
    </message>
    <message>
        <source>For sound, log in to the desktop again or restart the computer, and check that the speakers are plugged in.</source>
        <translation>Pour le son, rouvrez la session ou redémarrez l&apos;ordinateur, et vérifiez que les haut-parleurs sont branchés.</translation>
    </message>
    <message>
        <source>Zarandel cannot find everything it needs:
%1

%2
The program goes on without it.</source>
        <translation>Zarandel ne trouve pas tout ce dont il a besoin :
%1

%2
Le programme continue sans.</translation>
    </message>
    <message>
        <source>Your recordings, and the program&apos;s voice for the rest</source>
        <translation>Vos enregistrements, et la voix du programme pour le reste</translation>
    </message>
    <message>
        <source>The program&apos;s voice only</source>
        <translation>La voix du programme seulement</translation>
    </message>
</context>
<context>
    <name>zarandel::TopicLoader</name>
    <message>
        <source>There was an error loading the file!</source>
        <translation>Une erreur s&apos;est produite au chargement du fichier !</translation>
    </message>
</context>
<context>
    <name>zarandel::TopicTable</name>
    <message>
        <source> Pets </source>
        <translation> Animaux de compagnie </translation>
    </message>
    <message>
        <source> Colours </source>
        <translation> Couleurs </translation>
    </message>
    <message>
        <source> Numbers 1 - 10 </source>
        <translation> Nombres 1 - 10 </translation>
    </message>
    <message>
        <source> Fruit </source>
        <translation> Fruits </translation>
    </message>
    <message>
        <source> Time (on the hour) </source>
        <translation> L&apos;heure (heures justes) </translation>
    </message>
    <message>
        <source> Numbers 11 - 20 </source>
        <translation> Nombres 11 - 20 </translation>
    </message>
    <message>
        <source> People </source>
        <translation> Les gens </translation>
    </message>
    <message>
        <source> Numbers 21 - 30 </source>
        <translation> Nombres 21 - 30 </translation>
    </message>
    <message>
        <source> Time (past the hour) </source>
        <translation> L&apos;heure (après l&apos;heure) </translation>
    </message>
    <message>
        <source> The months </source>
        <translation> Les mois </translation>
    </message>
    <message>
        <source> The classroom </source>
        <translation> La salle de classe </translation>
    </message>
    <message>
        <source> Drinks </source>
        <translation> Boissons </translation>
    </message>
    <message>
        <source> School </source>
        <translation> École </translation>
    </message>
    <message>
        <source> Family </source>
        <translation> Famille </translation>
    </message>
    <message>
        <source> Clothes </source>
        <translation> Vêtements </translation>
    </message>
    <message>
        <source> Time (to the hour) </source>
        <translation> L&apos;heure (avant l&apos;heure) </translation>
    </message>
    <message>
        <source> Numbers 31 - 50 </source>
        <translation> Nombres 31 - 50 </translation>
    </message>
    <message>
        <source> Numbers 51 - 100 </source>
        <translation> Nombres 51 - 100 </translation>
    </message>
    <message>
        <source> Days </source>
        <translation> Jours </translation>
    </message>
    <message>
        <source> Time (24-hour) </source>
        <translation> L&apos;heure (sur 24 heures) </translation>
    </message>
    <message>
        <source> Food </source>
        <translation> Nourriture </translation>
    </message>
    <message>
        <source> The body </source>
        <translation> Le corps </translation>
    </message>
    <message>
        <source> The head </source>
        <translation> La tête </translation>
    </message>
    <message>
        <source> The farm </source>
        <translation> La ferme </translation>
    </message>
    <message>
        <source> The zoo </source>
        <translation> Le zoo </translation>
    </message>
    <message>
        <source> Sports </source>
        <translation> Sports </translation>
    </message>
    <message>
        <source> The weather </source>
        <translation> La météo </translation>
    </message>
    <message>
        <source> Transport </source>
        <translation> Transports </translation>
    </message>
    <message>
        <source> Hobbies </source>
        <translation> Loisirs </translation>
    </message>
    <message>
        <source> Jobs </source>
        <translation> Métiers </translation>
    </message>
</context>
<context>
    <name>zarandel::VoiceArchive</name>
    <message>
        <source>1 recording</source>
        <translation>1 enregistrement</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 enregistrements</translation>
    </message>
    <message>
        <source>There are no recordings to save yet. Choose a text, press Record and keep what you said; then save.</source>
        <translation>Il n&apos;y a pas encore d&apos;enregistrement à sauvegarder. Choisissez un texte, appuyez sur Enregistrer et gardez ce que vous avez dit ; puis sauvegardez.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder, such as Documents or a USB stick, or make room on the disk, then save again.</source>
        <translation>%1 n&apos;a pas pu être écrit : %2. Choisissez un autre dossier, comme Documents ou une clé USB, ou libérez de la place sur le disque, puis sauvegardez de nouveau.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 cannot be read (%2). Record that text again, then save again.</source>
        <translation>Rien n&apos;a été sauvegardé : %1 ne peut pas être lu (%2). Enregistrez de nouveau ce texte, puis sauvegardez de nouveau.</translation>
    </message>
    <message>
        <source>%1 saved in %2.</source>
        <translation>%1 sauvegardé(s) dans %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a zip archive. Choose the .zip file that &quot;Save all recordings...&quot; made.</source>
        <translation>%1 ne peut pas être lu comme une archive zip. Choisissez le fichier .zip qu&apos;a fait « Sauvegarder tous les enregistrements... ».</translation>
    </message>
    <message>
        <source>Nothing was taken from %1: %2</source>
        <translation>Rien n&apos;a été repris de %1 : %2</translation>
    </message>
    <message>
        <source>Make the zip again with &quot;Save all recordings...&quot; on the computer where the voices were recorded.</source>
        <translation>Refaites le zip avec « Sauvegarder tous les enregistrements... » sur l&apos;ordinateur où les voix ont été enregistrées.</translation>
    </message>
    <message>
        <source>it holds far more files than the program has voices. </source>
        <translation>il contient bien plus de fichiers que le programme n&apos;a de voix. </translation>
    </message>
    <message>
        <source>you stopped it.</source>
        <translation>vous l&apos;avez arrêté.</translation>
    </message>
    <message>
        <source>at its start</source>
        <translation>dès le début</translation>
    </message>
    <message>
        <source>after &quot;%1&quot;</source>
        <translation>après « %1 »</translation>
    </message>
    <message>
        <source>the zip file is damaged %1%2. Copy it again from where it came from, or make it again with &quot;Save all recordings...&quot;.</source>
        <translation>le fichier zip est abîmé %1%2. Copiez-le de nouveau depuis son origine, ou refaites-le avec « Sauvegarder tous les enregistrements... ».</translation>
    </message>
    <message>
        <source>it holds no recordings. </source>
        <translation>il ne contient aucun enregistrement. </translation>
    </message>
    <message>
        <source>%1 taken from %2.</source>
        <translation>%1 repris de %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file. </source>
        <translation>« %1 » n&apos;est pas un simple fichier. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by a password. Make the zip again without a password, or with &quot;Save all recordings...&quot;.</source>
        <translation>« %1 » est protégé par un mot de passe. Refaites le zip sans mot de passe, ou avec « Sauvegarder tous les enregistrements... ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voice of the program: only the files &quot;Save all recordings...&quot; writes can be added, named as it names them (such as &quot;Pets/Pets3.wav&quot;). </source>
        <translation>« %1 » n&apos;est pas une voix du programme : seuls les fichiers qu&apos;écrit « Sauvegarder tous les enregistrements... » peuvent être ajoutés, avec les noms qu&apos;il leur donne (comme « Pets/Pets3.wav »). </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than any voice of the program. </source>
        <translation>« %1 » est plus gros que toutes les voix du programme. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by a password. Make the zip again without a password.</source>
        <translation>« %1 » est protégé par un mot de passe. Refaites le zip sans mot de passe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. Copy the zip again from where it came from, or </source>
        <translation>« %1 » est abîmé. Copiez de nouveau le zip depuis son origine, ou </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voice the program can play: %2. </source>
        <translation>« %1 » n&apos;est pas une voix que le programme peut lire : %2. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in it twice, and which one to take cannot be told. </source>
        <translation>« %1 » y est deux fois, et on ne peut pas savoir lequel prendre. </translation>
    </message>
</context>
<context>
    <name>zarandel::VoiceRecorder</name>
    <message>
        <source>Voice recorder</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Error has occured </source>
        <translation>Une erreur est survenue </translation>
    </message>
    <message>
        <source>Error of capturing initialization</source>
        <translation>Erreur à l&apos;ouverture de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Error of playback initialization</source>
        <translation>Erreur à l&apos;ouverture de la lecture</translation>
    </message>
</context>
<context>
    <name>zarandel::VoiceTexts</name>
    <message>
        <source>&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Said&lt;/th&gt;&lt;th&gt;Files it serves&lt;/th&gt;&lt;th&gt;Recorded&lt;/th&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Texte dit&lt;/th&gt;&lt;th&gt;Fichiers qu&apos;il sert&lt;/th&gt;&lt;th&gt;Enregistré&lt;/th&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
</context>
<context>
    <name>zarandel::WhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue ?</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
</context>
<context>
    <name>zarandel::WholeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>le dossier n&apos;accepte pas l&apos;écriture</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the files could not be written to the disk</source>
        <translation>les fichiers n&apos;ont pas pu être écrits sur le disque</translation>
    </message>
</context>
<context>
    <name>zarandel::WindowStage</name>
    <message>
        <source> Voice recorder </source>
        <translation> Enregistreur </translation>
    </message>
    <message>
        <source>Voice recorder</source>
        <translation>Enregistreur</translation>
    </message>
</context>
</TS>
