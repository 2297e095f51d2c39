<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CApplication</name>
    <message>
        <source>The command was not carried out: there is not enough memory.</source>
        <translation>Der Befehl wurde nicht ausgeführt: Es ist nicht genug Speicher frei.</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Kavrin String File (*.str)</source>
        <translation>Kavrin-String-Datei (*.str)</translation>
    </message>
</context>
<context>
    <name>CMemoryToolCommand</name>
    <message>
        <source>TMX files (*.tmx)</source>
        <translation>TMX-Dateien (*.tmx)</translation>
    </message>
    <message>
        <source>Adding the translation to the memory...</source>
        <translation>Die Übersetzung wird in den Speicher aufgenommen...</translation>
    </message>
    <message>
        <source>Added %1 units to the memory (%2 there already).</source>
        <translation>%1 Einheiten in den Speicher aufgenommen (%2 schon vorhanden).</translation>
    </message>
    <message>
        <source>Import TMX</source>
        <translation>TMX importieren</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 units cannot be taken as they stand, the first at line %2: %3.</source>
        <translation>Nichts wurde importiert: %1 Einheiten können so nicht übernommen werden, die erste in Zeile %2: %3.</translation>
    </message>
    <message>
        <source>Importing the TMX file...</source>
        <translation>Die TMX-Datei wird importiert...</translation>
    </message>
    <message>
        <source>Imported %1 units (%2 there already).</source>
        <translation>%1 Einheiten importiert (%2 schon vorhanden).</translation>
    </message>
    <message>
        <source>Exporting the memory...</source>
        <translation>Der Speicher wird exportiert...</translation>
    </message>
    <message>
        <source>Exported %1 units.</source>
        <translation>%1 Einheiten exportiert.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Remove What Came From a File</source>
        <translation>Entfernen, was aus einer Datei kam</translation>
    </message>
    <message>
        <source>Removing what came from the file...</source>
        <translation>Was aus der Datei kam, wird entfernt...</translation>
    </message>
    <message>
        <source>Removed %1 units left with no other origin.</source>
        <translation>%1 Einheiten ohne andere Herkunft entfernt.</translation>
    </message>
</context>
<context>
    <name>CPretranslateCommand</name>
    <message>
        <source>Looking up the untranslated strings in the translation memory...</source>
        <translation>Die unübersetzten Strings werden im Übersetzungsspeicher nachgeschlagen...</translation>
    </message>
    <message>
        <source>Pre-translation needs an original: open one with File, Open Original.</source>
        <translation>Die Vorübersetzung braucht ein Original: Öffnen Sie eines mit Datei, Original öffnen.</translation>
    </message>
    <message>
        <source>No untranslated string has a match in the translation memory.</source>
        <translation>Kein unübersetzter String hat einen Treffer im Übersetzungsspeicher.</translation>
    </message>
    <message>
        <source>Pre-translate (%1 strings)</source>
        <translation>Vorübersetzen (%1 Strings)</translation>
    </message>
    <message>
        <source>Pre-translated %1 strings (%2 with several translations to choose from).</source>
        <translation>%1 Strings vorübersetzt (%2 mit mehreren Übersetzungen zur Wahl).</translation>
    </message>
    <message>
        <source>Pre-translate (1 string)</source>
        <translation>Vorübersetzen (1 String)</translation>
    </message>
    <message>
        <source>%1 of them took a fuzzy match and are to be reviewed. Show them in the string list?</source>
        <translation>%1 davon haben einen unscharfen Treffer übernommen und sind zu prüfen. In der Stringliste zeigen?</translation>
    </message>
</context>
<context>
    <name>CPrintCommands</name>
    <message>
        <source>Cannot print %1: the printer could not be started.</source>
        <translation>%1 kann nicht gedruckt werden: Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot print %1: no printer is set up.</source>
        <translation>%1 kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Cannot print %1: there is no printer named &quot;%2&quot;.</source>
        <translation>%1 kann nicht gedruckt werden: Es gibt keinen Drucker namens „%2“.</translation>
    </message>
</context>
<context>
    <name>CPrintProgress</name>
    <message>
        <source>Laying out the pages of %1...</source>
        <translation>Die Seiten von %1 werden umbrochen...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Seite %1 von %2 wird gedruckt...</translation>
    </message>
    <message>
        <source>Preparing page %1 of %2 of the preview...</source>
        <translation>Seite %1 von %2 der Vorschau wird vorbereitet...</translation>
    </message>
</context>
<context>
    <name>CRenumberingPreview</name>
    <message>
        <source>Renumbers no string</source>
        <translation>Nummeriert keinen String neu</translation>
    </message>
    <message>
        <source>Renumbers %1 to %2</source>
        <translation>Nummeriert %1 in %2 um</translation>
    </message>
    <message>
        <source>Renumbers %1 ... %2 to %3 ... %4</source>
        <translation>Nummeriert %1 ... %2 in %3 ... %4 um</translation>
    </message>
    <message>
        <source>The table is full: a table of %1 strings or more takes no further string.</source>
        <translation>Die Tabelle ist voll: Eine Tabelle mit %1 oder mehr Strings nimmt keinen weiteren String auf.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>This edit gives %1 added strings new identifiers. Go on?</source>
        <translation>Diese Änderung gibt %1 hinzugefügten Strings neue Bezeichner. Fortfahren?</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added string</source>
        <translation>%1 nummeriert %2 hinzugefügten String neu</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added strings</source>
        <translation>%1 nummeriert %2 hinzugefügte Strings neu</translation>
    </message>
</context>
<context>
    <name>CSaveBackups</name>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>&amp;Ohne Sicherungskopie speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSpellAllCommand</name>
    <message>
        <source>Checking the spelling of every string...</source>
        <translation>Die Rechtschreibung aller Strings wird geprüft...</translation>
    </message>
    <message>
        <source>Strings checked for spelling in %1: %2; with a misspelled word: %3.</source>
        <translation>Auf Rechtschreibung geprüfte Strings (%1): %2; mit einem falsch geschriebenen Wort: %3.</translation>
    </message>
    <message>
        <source>Untranslated strings are not checked (%1).</source>
        <translation>Nicht übersetzte Strings werden nicht geprüft (%1).</translation>
    </message>
    <message>
        <source>Show them in the string list?</source>
        <translation>In der Stringliste zeigen?</translation>
    </message>
</context>
<context>
    <name>CTablePrinter</name>
    <message>
        <source>String Index</source>
        <translation>String-Index</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>Array-ID</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Take the Other Text</source>
        <translation>Anderen Text übernehmen</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>, </source>
        <comment>between two choices</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last choice</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its name: choose %2, or name it %3.</source>
        <translation>Das Format von %1 ist am Namen nicht zu erkennen: Wählen Sie %2 oder nennen Sie die Datei %3.</translation>
    </message>
    <message>
        <source>Give the language of the original and the language of the translation, such as en and de.</source>
        <translation>Geben Sie die Sprache des Originals und die der Übersetzung an, etwa en und de.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag: give one such as en, de or pt-BR.</source>
        <translation>„%1“ ist kein Sprachkürzel: Geben Sie eines wie en, de oder pt-BR an.</translation>
    </message>
    <message>
        <source>Import (1 string)</source>
        <translation>Import (1 String)</translation>
    </message>
    <message>
        <source>Import (%1 strings)</source>
        <translation>Import (%1 Strings)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>Translation files (%1)</source>
        <translation>Übersetzungsdateien (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a spelling dictionary: language (country)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>The text cannot be stored: character %1 is a NUL character (U+0000), which a text cannot hold.</source>
        <translation>Der Text kann nicht gespeichert werden: Zeichen %1 ist ein NUL-Zeichen (U+0000), das ein Text nicht enthalten kann.</translation>
    </message>
    <message>
        <source>The text cannot be stored: the character %1 at character %2 is not in the string file&apos;s code page (%3).</source>
        <translation>Der Text kann nicht gespeichert werden: Das Zeichen %1 an Stelle %2 ist nicht in der Codepage der String-Datei (%3).</translation>
    </message>
    <message>
        <source>The text is not valid Unicode at character %1.</source>
        <translation>Der Text ist bei Zeichen %1 kein gültiges Unicode.</translation>
    </message>
    <message>
        <source>The text cannot be stored: a backslash followed by &quot;n&quot; at character %1 would be read back as a line break.</source>
        <translation>Der Text kann nicht gespeichert werden: Ein Backslash mit folgendem „n“ an Stelle %1 würde als Zeilenumbruch zurückgelesen.</translation>
    </message>
    <message>
        <source>The text cannot be stored: it holds a NUL character (U+0000) at character %1.</source>
        <translation>Der Text kann nicht gespeichert werden: Er enthält an Stelle %1 ein NUL-Zeichen (U+0000).</translation>
    </message>
    <message>
        <source>The text is too long: it takes %1 characters (a line break takes two), and a string holds at most %2.</source>
        <translation>Der Text ist zu lang: Er braucht %1 Zeichen (ein Zeilenumbruch zählt zwei), ein String fasst höchstens %2.</translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SearchMessages</name>
    <message>
        <source>The regular expression is not valid: %1 (at character %2).</source>
        <translation>Der reguläre Ausdruck ist ungültig: %1 (bei Zeichen %2).</translation>
    </message>
    <message>
        <source>Not an identifier pair: give %1, or @ARRAYID alone.</source>
        <translation>Kein Bezeichnerpaar: Geben Sie %1 an oder @ARRAYID allein.</translation>
    </message>
</context>
<context>
    <name>StringFilter</name>
    <message>
        <source>There is no state is:%1 (the states are %2).</source>
        <translation>Es gibt keinen Zustand is:%1 (die Zustände sind %2).</translation>
    </message>
    <message>
        <source>No original is open: the states come from one (File, Open Original...).</source>
        <translation>Es ist kein Original geöffnet: Die Zustände kommen aus einem (Datei, Original öffnen...).</translation>
    </message>
    <message>
        <source>The spelling of the strings is not checked yet: Tools, Check Spelling of All Strings.</source>
        <translation>Die Rechtschreibung der Strings ist noch nicht geprüft: Extras, Rechtschreibung aller Strings prüfen.</translation>
    </message>
</context>
<context>
    <name>TableEdits</name>
    <message>
        <source>Error: This program will not grow original portions of Kavrin.str</source>
        <translation>Fehler: Dieses Programm vergrößert keine ursprünglichen Teile von Kavrin.str</translation>
    </message>
    <message>
        <source>Error: This program will not delete original portions of Kavrin.str</source>
        <translation>Fehler: Dieses Programm löscht keine ursprünglichen Teile von Kavrin.str</translation>
    </message>
    <message>
        <source>Maximum total string has been reached</source>
        <translation>Die Höchstzahl an Strings ist erreicht</translation>
    </message>
    <message>
        <source>Maximum total strings has been reached</source>
        <translation>Die Höchstzahl an Strings ist erreicht.</translation>
    </message>
    <message>
        <source>There is no string to change: the table holds no strings.</source>
        <translation>Es gibt keinen String zu ändern: Die Tabelle enthält keine Strings.</translation>
    </message>
    <message>
        <source>There is no string at position %1: the table holds %2 strings.</source>
        <translation>An Position %1 steht kein String: Die Tabelle enthält %2 Strings.</translation>
    </message>
    <message>
        <source>No identifiers are left for added strings: this edit would need an Array ID above 65535.</source>
        <translation>Für hinzugefügte Strings sind keine Bezeichner mehr frei: Diese Änderung bräuchte eine Array-ID über 65535.</translation>
    </message>
    <message>
        <source>This edit would give a string the identifiers %1, which the string at position %2 already holds.</source>
        <translation>Diese Änderung gäbe einem String die Bezeichner %1, die der String an Position %2 schon hat.</translation>
    </message>
    <message>
        <source>There is no group to append to: no string has the Array ID %1.</source>
        <translation>Es gibt keine Gruppe zum Anhängen: Kein String hat die Array-ID %1.</translation>
    </message>
    <message>
        <source>The group is full: its first run ends at String Index %1, so a string appended to it would no longer have the Array ID %2.</source>
        <translation>Die Gruppe ist voll: Ihr erster Abschnitt endet bei String-Index %1, ein angehängter String hätte also nicht mehr die Array-ID %2.</translation>
    </message>
    <message>
        <source>There is no text to replace.</source>
        <translation>Es gibt keinen Text zu ersetzen.</translation>
    </message>
</context>
<context>
    <name>kavrin::CAboutDialog</name>
    <message>
        <source>About KavrinStrEdit</source>
        <translation>Über KavrinStrEdit</translation>
    </message>
    <message>
        <source>KavrinStrEdit Version %1</source>
        <translation>KavrinStrEdit Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kavrin::CBackupSwitch</name>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>Sicherungs&amp;kopien behalten</translation>
    </message>
    <message>
        <source>Keep each file as it was before its first save as NAME.str.bak</source>
        <translation>Jede Datei vor ihrer ersten Speicherung als NAME.str.bak aufbewahren</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageGuessBar</name>
    <message>
        <source>Code page guess</source>
        <translation>Vermutete Codepage</translation>
    </message>
    <message>
        <source>&amp;Switch</source>
        <translation>&amp;Umstellen</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>The texts look like %1.</source>
        <translation>Die Texte sehen nach %1 aus.</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageMenu</name>
    <message>
        <source>&amp;Central European (Windows-1250)</source>
        <translation>&amp;Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>C&amp;yrillic (Windows-1251)</source>
        <translation>&amp;Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>&amp;Western European (Windows-1252)</source>
        <translation>&amp;Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>&amp;Greek (Windows-1253)</source>
        <translation>&amp;Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>&amp;Turkish (Windows-1254)</source>
        <translation>&amp;Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>&amp;Hebrew (Windows-1255)</source>
        <translation>&amp;Hebräisch (Windows-1255)</translation>
    </message>
    <message>
        <source>&amp;Arabic (Windows-1256)</source>
        <translation>&amp;Arabisch (Windows-1256)</translation>
    </message>
    <message>
        <source>&amp;Baltic (Windows-1257)</source>
        <translation>&amp;Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>&amp;Vietnamese (Windows-1258)</source>
        <translation>&amp;Vietnamesisch (Windows-1258)</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>&amp;Codepage</translation>
    </message>
    <message>
        <source>Use for &amp;New Files</source>
        <translation>Für &amp;neue Dateien verwenden</translation>
    </message>
</context>
<context>
    <name>kavrin::CCompareDialog</name>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>only there</source>
        <translation>nur dort</translation>
    </message>
    <message>
        <source>only here</source>
        <translation>nur hier</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>verschoben</translation>
    </message>
    <message>
        <source>The strings are the same as in %1.</source>
        <translation>Die Strings sind dieselben wie in %1.</translation>
    </message>
    <message>
        <source>Against %1: %2, %3, %4, %5.</source>
        <translation>Gegenüber %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Diese Datei</translation>
    </message>
    <message>
        <source>The other file</source>
        <translation>Die andere Datei</translation>
    </message>
    <message>
        <source>&amp;Take the other text</source>
        <translation>Den anderen &amp;Text übernehmen</translation>
    </message>
</context>
<context>
    <name>kavrin::CExchangeDialog</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Translation file to write:</source>
        <translation>Zu schreibende &amp;Übersetzungsdatei:</translation>
    </message>
    <message>
        <source>&amp;Translation file:</source>
        <translation>&amp;Übersetzungsdatei:</translation>
    </message>
    <message>
        <source>By the file&apos;s extension</source>
        <translation>Nach der Dateiendung</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Original (optional):</source>
        <translation>Ori&amp;ginal (optional):</translation>
    </message>
    <message>
        <source>&amp;Source language:</source>
        <translation>&amp;Quellsprache:</translation>
    </message>
    <message>
        <source>Ta&amp;rget language:</source>
        <translation>&amp;Zielsprache:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>CSV se&amp;parator:</source>
        <translation>CSV-&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Keep texts that are still the original&apos;s as translated</source>
        <translation>Texte, die noch dem Original gleichen, als übersetzt &amp;behalten</translation>
    </message>
    <message>
        <source>Take translations whose &amp;source text has changed</source>
        <translation>Übersetzungen übernehmen, deren &amp;Quelltext sich geändert hat</translation>
    </message>
    <message>
        <source>Take f&amp;uzzy translations</source>
        <translation>&amp;Unscharfe Übersetzungen übernehmen</translation>
    </message>
</context>
<context>
    <name>kavrin::CFindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Su&amp;chen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer A&amp;usdruck</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Weiter&amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>kavrin::CFormStatusFields</name>
    <message>
        <source>The text box takes at most %1 characters.</source>
        <translation>Das Textfeld nimmt höchstens %1 Zeichen auf.</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 String</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 Strings</translation>
    </message>
    <message>
        <source>Position %1 · %2</source>
        <translation>Position %1 · %2</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 Zeichen</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Nicht übernommen</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryCommands</name>
    <message>
        <source>No glossary is open for this file. Open one or start a new one now?</source>
        <translation>Für diese Datei ist kein Glossar geöffnet. Jetzt eines öffnen oder ein neues beginnen?</translation>
    </message>
    <message>
        <source>A term comes from the original: open the original first (File, Open Original...).</source>
        <translation>Ein Begriff stammt aus dem Original: Öffnen Sie zuerst das Original (Datei, Original öffnen...).</translation>
    </message>
    <message>
        <source>Select the term in the original and its translation in the text box first.</source>
        <translation>Markieren Sie zuerst den Begriff im Original und seine Übersetzung im Textfeld.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is in the glossary already.</source>
        <translation>„%1“ als „%2“ steht bereits im Glossar.</translation>
    </message>
    <message>
        <source>The term was not added. %1</source>
        <translation>Der Begriff wurde nicht hinzugefügt. %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is added to the glossary.</source>
        <translation>„%1“ als „%2“ ist dem Glossar hinzugefügt.</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Das Glossar wurde nicht geöffnet. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryDialog</name>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>Glossare (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glossar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Close &amp;Glossary</source>
        <translation>&amp;Glossar schließen</translation>
    </message>
    <message>
        <source>Sea&amp;rch:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Search the terms</source>
        <translation>Die Begriffe durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Terms:</source>
        <translation>&amp;Begriffe:</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Begriffe</translation>
    </message>
    <message>
        <source>Source Term</source>
        <translation>Ausgangsbegriff</translation>
    </message>
    <message>
        <source>Target Term</source>
        <translation>Zielbegriff</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Ne&amp;w Term</source>
        <translation>Begriff &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Delete Term</source>
        <translation>Begriff &amp;löschen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>No glossary is open for this file. Start a new one or open one.</source>
        <translation>Für diese Datei ist kein Glossar geöffnet. Beginnen Sie ein neues oder öffnen Sie eines.</translation>
    </message>
    <message>
        <source>A new glossary, not saved yet.</source>
        <translation>Ein neues Glossar, noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>The glossary: %1</source>
        <translation>Das Glossar: %1</translation>
    </message>
    <message>
        <source>Save changes to the glossary %1?</source>
        <translation>Änderungen am Glossar %1 speichern?</translation>
    </message>
    <message>
        <source>Open Glossary</source>
        <translation>Glossar öffnen</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Das Glossar wurde nicht geöffnet. %1</translation>
    </message>
    <message>
        <source>The glossary was not saved: the term &quot;%1&quot; needs both a source term and a target term.</source>
        <translation>Das Glossar wurde nicht gespeichert: Der Begriff „%1“ braucht einen Ausgangs- und einen Zielbegriff.</translation>
    </message>
    <message>
        <source>The glossary was not saved. %1</source>
        <translation>Das Glossar wurde nicht gespeichert. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoCommands</name>
    <message>
        <source>No original is open.</source>
        <translation>Es ist kein Original geöffnet.</translation>
    </message>
    <message>
        <source>The strings are still being checked against the original.</source>
        <translation>Die Strings werden noch mit dem Original verglichen.</translation>
    </message>
    <message>
        <source>Went round from the first string to the last.</source>
        <translation>Über den Anfang hinaus beim letzten String weitergemacht.</translation>
    </message>
    <message>
        <source>Went round from the last string to the first.</source>
        <translation>Über das Ende hinaus beim ersten String weitergemacht.</translation>
    </message>
    <message>
        <source>No string is untranslated.</source>
        <translation>Kein String ist unübersetzt.</translation>
    </message>
    <message>
        <source>No string has warnings.</source>
        <translation>Kein String hat Warnungen.</translation>
    </message>
    <message>
        <source>No string is left untranslated.</source>
        <translation>Es bleibt kein String unübersetzt.</translation>
    </message>
    <message>
        <source>The original has no string with this key.</source>
        <translation>Das Original hat keinen String mit diesem Schlüssel.</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoToPairDialog</name>
    <message>
        <source>Go To Pair</source>
        <translation>Zu Paar springen</translation>
    </message>
    <message>
        <source>&amp;Identifier pair:</source>
        <translation>&amp;Bezeichnerpaar:</translation>
    </message>
</context>
<context>
    <name>kavrin::CImportErrorsDialog</name>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No text would change</source>
        <translation>Kein Text würde sich ändern</translation>
    </message>
    <message>
        <source>1 text can be imported</source>
        <translation>1 Text kann importiert werden</translation>
    </message>
    <message>
        <source>%1 texts can be imported</source>
        <translation>%1 Texte können importiert werden</translation>
    </message>
    <message>
        <source>%1 in %2. %3.</source>
        <translation>%1 in %2. %3.</translation>
    </message>
    <message>
        <source>%1 in %2. %3; the entries with errors are left out.</source>
        <translation>%1 in %2. %3; die Einträge mit Fehlern werden ausgelassen.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Import the valid texts</source>
        <translation>Die gültigen Texte importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>kavrin::CKavrinStrEditView</name>
    <message>
        <source>Apply Changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Insert String</source>
        <translation>String einfügen</translation>
    </message>
    <message>
        <source>Append String</source>
        <translation>String anhängen</translation>
    </message>
    <message>
        <source>Remove String</source>
        <translation>String entfernen</translation>
    </message>
    <message>
        <source>String text</source>
        <translation>Text des Strings</translation>
    </message>
    <message>
        <source>G&amp;oTo</source>
        <translation>&amp;Springen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>Array-ID</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>String-Index</translation>
    </message>
    <message>
        <source>Arra&amp;y ID</source>
        <translation>Arra&amp;y-ID</translation>
    </message>
    <message>
        <source>String Inde&amp;x</source>
        <translation>String-Inde&amp;x</translation>
    </message>
    <message>
        <source>&amp;Apply Changes</source>
        <translation>Änderungen &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>A&amp;ppend</source>
        <translation>A&amp;nhängen</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string before saving?</source>
        <translation>Die Änderungen vor dem Speichern auf den angezeigten String anwenden?</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string?</source>
        <translation>Die Änderungen auf den angezeigten String anwenden?</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then what it undoes or redoes</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kavrin::CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druckvorsc&amp;hau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druckeinrich&amp;tung...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Weitersuc&amp;hen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rückwärts s&amp;uchen</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>&amp;Go To Pair...</source>
        <translation>Zu &amp;Paar springen...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>String &amp;List</source>
        <translation>String&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Filter Strings</source>
        <translation>Strings &amp;filtern</translation>
    </message>
    <message>
        <source>&amp;About KavrinStrEdit...</source>
        <translation>&amp;Über KavrinStrEdit...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Open Ori&amp;ginal...</source>
        <translation>Ori&amp;ginal öffnen...</translation>
    </message>
    <message>
        <source>&amp;Close Original</source>
        <translation>Original s&amp;chließen</translation>
    </message>
    <message>
        <source>Next &amp;Untranslated</source>
        <translation>Nächster &amp;unübersetzter String</translation>
    </message>
    <message>
        <source>&amp;Previous Untranslated</source>
        <translation>&amp;Vorheriger unübersetzter String</translation>
    </message>
    <message>
        <source>Next with &amp;Warnings</source>
        <translation>Nächster String mit Wa&amp;rnungen</translation>
    </message>
    <message>
        <source>Previous with W&amp;arnings</source>
        <translation>Vorheriger String mit Warnun&amp;gen</translation>
    </message>
    <message>
        <source>Apply and Next Un&amp;translated</source>
        <translation>Übernehmen, nächster unüberse&amp;tzter String</translation>
    </message>
    <message>
        <source>&amp;Copy Original</source>
        <translation>Original &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Su&amp;ggestions</source>
        <translation>&amp;Vorschläge</translation>
    </message>
    <message>
        <source>Pre-tr&amp;anslate...</source>
        <translation>&amp;Vorübersetzen...</translation>
    </message>
    <message>
        <source>Translation &amp;Memory...</source>
        <translation>Übersetzungs&amp;speicher...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ex&amp;tras</translation>
    </message>
    <message>
        <source>Ter&amp;ms</source>
        <translation>&amp;Begriffe</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Glossar...</translation>
    </message>
    <message>
        <source>Add &amp;Term</source>
        <translation>Begriff &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryDialog</name>
    <message>
        <source>Translation Memory</source>
        <translation>Übersetzungsspeicher</translation>
    </message>
    <message>
        <source>The memory: %1</source>
        <translation>Der Speicher: %1</translation>
    </message>
    <message>
        <source>&amp;Units by languages:</source>
        <translation>&amp;Einheiten nach Sprachen:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Import TMX...</source>
        <translation>TMX &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export TMX...</source>
        <translation>TMX e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Remove What Came From a File...</source>
        <translation>Was aus einer Datei kam, ent&amp;fernen...</translation>
    </message>
    <message>
        <source>%1 units from %2 files</source>
        <translation>%1 Einheiten aus %2 Dateien</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryFilesDialog</name>
    <message>
        <source>Add Files to the Memory</source>
        <translation>Dateien in den Speicher aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ori&amp;ginal:</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>&amp;Codepage seiner Texte:</translation>
    </message>
    <message>
        <source>&amp;Translation:</source>
        <translation>Ü&amp;bersetzung:</translation>
    </message>
    <message>
        <source>Code &amp;page of its texts:</source>
        <translation>Code&amp;page ihrer Texte:</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalCommands</name>
    <message>
        <source>The original was not opened. %1</source>
        <translation>Das Original wurde nicht geöffnet. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalDialog</name>
    <message>
        <source>Open Original</source>
        <translation>Original öffnen</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ori&amp;ginal:</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>&amp;Codepage seiner Texte:</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalPanel</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Origina&amp;l</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>Check results</source>
        <translation>Prüfergebnisse</translation>
    </message>
    <message>
        <source>Checking the strings against the original…</source>
        <translation>Die Strings werden mit dem Original verglichen…</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Nicht im Original</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kavrin::COutsideChanges</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Reload it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was read. Overwrite it?</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>kavrin::CPretranslateDialog</name>
    <message>
        <source>Pre-translate</source>
        <translation>Vorübersetzen</translation>
    </message>
    <message>
        <source>Every untranslated string that the translation memory holds its original text for takes the most recently used translation of it.</source>
        <translation>Jeder unübersetzte String, dessen Originaltext der Übersetzungsspeicher enthält, erhält dessen zuletzt verwendete Übersetzung.</translation>
    </message>
    <message>
        <source>Also take &amp;fuzzy matches, to be reviewed</source>
        <translation>Auch &amp;unscharfe Treffer übernehmen (zu prüfen)</translation>
    </message>
    <message>
        <source>From a &amp;score of:</source>
        <translation>Ab einem &amp;Wert von:</translation>
    </message>
    <message>
        <source>&amp;Pre-translate</source>
        <translation>&amp;Vorübersetzen</translation>
    </message>
</context>
<context>
    <name>kavrin::CProgressField</name>
    <message>
        <source>Reading the original…</source>
        <translation>Das Original wird gelesen…</translation>
    </message>
    <message>
        <source>Checking against the original…</source>
        <translation>Vergleich mit dem Original…</translation>
    </message>
    <message>
        <source>Translated %1 of %2 (%3%)</source>
        <translation>%1 von %2 übersetzt (%3 %)</translation>
    </message>
</context>
<context>
    <name>kavrin::CRecoveryOffer</name>
    <message>
        <source>The edits go on without it.</source>
        <translation>Die Bearbeitung geht ohne Wiederherstellungsprotokoll weiter.</translation>
    </message>
    <message>
        <source>1 edit</source>
        <translation>1 Bearbeitung</translation>
    </message>
    <message>
        <source>%1 edits</source>
        <translation>%1 Bearbeitungen</translation>
    </message>
    <message>
        <source>KavrinStrEdit was not closed properly. Recover the unsaved changes to %1 (%2, the last at %3)?</source>
        <translation>KavrinStrEdit wurde nicht ordnungsgemäß beendet. Die nicht gespeicherten Änderungen an %1 wiederherstellen (%2, die letzte um %3)?</translation>
    </message>
    <message>
        <source>The rest of the recovery journal is damaged: only these %1 can be recovered.</source>
        <translation>Der Rest des Wiederherstellungsprotokolls ist beschädigt: nur diese %1 können wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1 has changed since: the recovered table opens as a new, untitled document.</source>
        <translation>%1 wurde seitdem geändert: die wiederhergestellte Tabelle wird als neues, unbenanntes Dokument geöffnet.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be recovered: %1</source>
        <translation>Die nicht gespeicherten Änderungen können nicht wiederhergestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingCommands</name>
    <message>
        <source>S&amp;pelling</source>
        <translation>&amp;Rechtschreibung</translation>
    </message>
    <message>
        <source>Spelling La&amp;nguage</source>
        <translation>Sprac&amp;he der Rechtschreibung</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: install %2.</source>
        <translation>Kein Wörterbuch für %1: installieren Sie %2.</translation>
    </message>
    <message>
        <source>Check &amp;Spelling of All Strings</source>
        <translation>&amp;Rechtschreibung aller Strings prüfen</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Keine Vorschläge)</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>Ins &amp;Wörterbuch aufnehmen</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Alle &amp;ignorieren</translation>
    </message>
</context>
<context>
    <name>kavrin::CStatusBarSwitch</name>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringFinder</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 String</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 Strings</translation>
    </message>
    <message>
        <source>Replace All (%1)</source>
        <translation>Alle ersetzen (%1)</translation>
    </message>
    <message>
        <source>1 occurrence</source>
        <translation>1 Vorkommen</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>%1 Vorkommen</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>%1 in %2 ersetzt.</translation>
    </message>
    <message>
        <source>No string has %1.</source>
        <translation>Kein String enthält %1.</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListDock</name>
    <message>
        <source>String List</source>
        <translation>Stringliste</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>Filter (text, @ArrayID:StringIndex or is:untranslated)</source>
        <translation>Filter (Text, @ArrayID:StringIndex oder is:untranslated)</translation>
    </message>
    <message>
        <source>Filter (text or @ArrayID:StringIndex)</source>
        <translation>Filter (Text oder @ArrayID:StringIndex)</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListModel</name>
    <message>
        <source>Flagged by: %1</source>
        <translation>Markiert von: %1</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>Seit dem letzten Speichern geändert</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Nicht im Original</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>Array-ID</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>String-Index</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 Strings</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>%1 werden durchsucht…</translation>
    </message>
    <message>
        <source>Checking %1 against the original…</source>
        <translation>%1 werden mit dem Original verglichen…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>Unübersetzt</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Übersetzt</translation>
    </message>
    <message>
        <source>Only here</source>
        <translation>Nur hier</translation>
    </message>
    <message>
        <source>%1, with warnings</source>
        <translation>%1, mit Warnungen</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionCommands</name>
    <message>
        <source>Suggestions come from the translation memory while an original is open.</source>
        <translation>Vorschläge kommen aus dem Übersetzungsspeicher, solange ein Original geöffnet ist.</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>Das Original hat keinen Text für diesen String.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Es wird kein String angezeigt.</translation>
    </message>
    <message>
        <source>Looking up...</source>
        <translation>Wird nachgeschlagen...</translation>
    </message>
    <message>
        <source>%1.

Move the damaged memory aside and start a new one? Nothing is deleted.</source>
        <translation>%1.

Den beschädigten Speicher beiseitelegen und einen neuen beginnen? Es wird nichts gelöscht.</translation>
    </message>
    <message>
        <source>The damaged memory is now %1; a new one is started.</source>
        <translation>Der beschädigte Speicher ist jetzt %1; ein neuer wird begonnen.</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionsDock</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (und %2 weitere)</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Stored Source</source>
        <translation>Gespeicherte Quelle</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Es wird kein String angezeigt.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The memory has nothing like this original.</source>
        <translation>Der Speicher enthält nichts Ähnliches zu diesem Original.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsCommands</name>
    <message>
        <source>Open a glossary for this file with Tools, Glossary...</source>
        <translation>Öffnen Sie ein Glossar für diese Datei mit Extras, Glossar...</translation>
    </message>
    <message>
        <source>The terms are looked for in the original: open it with File, Open Original...</source>
        <translation>Die Begriffe werden im Original gesucht: Öffnen Sie es mit Datei, Original öffnen...</translation>
    </message>
    <message>
        <source>Reading the original...</source>
        <translation>Das Original wird gelesen...</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>Das Original hat keinen Text für diesen String.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Es wird kein String angezeigt.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsDock</name>
    <message>
        <source>Terms</source>
        <translation>Begriffe</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Begriff</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Es wird kein String angezeigt.</translation>
    </message>
    <message>
        <source>The glossary has no term of this original.</source>
        <translation>Das Glossar hat keinen Begriff dieses Originals.</translation>
    </message>
</context>
</TS>
