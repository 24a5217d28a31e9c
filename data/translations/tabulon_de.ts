<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Available memory = %1</source>
        <translation>Verfügbarer Speicher = %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
</context>
<context>
    <name>BarCodeDialog</name>
    <message>
        <source>Bar Code</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Code &amp;39</source>
        <translation>Code &amp;39</translation>
    </message>
    <message>
        <source>UPC &amp;A</source>
        <translation>&amp;UPC A</translation>
    </message>
    <message>
        <source>&amp;Interleaved 2/5</source>
        <translation>&amp;Interleaved 2/5</translation>
    </message>
    <message>
        <source>&amp;Postnet</source>
        <translation>&amp;Postnet</translation>
    </message>
    <message>
        <source>Ot&amp;her:</source>
        <translation>A&amp;ndere:</translation>
    </message>
    <message>
        <source>&amp;Error correction:</source>
        <translation>&amp;Fehlerkorrektur:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Print &amp;digits</source>
        <translation>&amp;Ziffern drucken</translation>
    </message>
    <message>
        <source>Chec&amp;k digit</source>
        <translation>P&amp;rüfziffer</translation>
    </message>
    <message>
        <source>&amp;Start/Stop&apos;*&apos;</source>
        <translation>&amp;Start/Stopp &apos;*&apos;</translation>
    </message>
    <message>
        <source>Xscale(0.5..3)</source>
        <translation>X-Maßstab (0,5..3)</translation>
    </message>
    <message>
        <source>Yscale(0.5..3)</source>
        <translation>Y-Maßstab (0,5..3)</translation>
    </message>
    <message>
        <source>Ratio(2..3)</source>
        <translation>Verhältnis (2..3)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ChildWindows</name>
    <message>
        <source>Label &amp; Database Design</source>
        <translation>Etiketten- und Datenbankentwurf</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
</context>
<context>
    <name>DbFieldDialog</name>
    <message>
        <source>Database Field</source>
        <translation>Datenbankfeld</translation>
    </message>
    <message>
        <source>Field &amp;name:</source>
        <translation>Feld&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Length (1..255):</source>
        <translation>&amp;Länge (1..255):</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>&amp;Height (20..72):</source>
        <translation>&amp;Höhe (20..72):</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Close &amp;up when empty</source>
        <translation>Nach oben a&amp;ufrücken, wenn leer</translation>
    </message>
    <message>
        <source>When the record leaves this field empty, the marked fields below it move up</source>
        <translation>Wenn der Datensatz dieses Feld leer lässt, rücken die markierten Felder darunter nach oben</translation>
    </message>
    <message>
        <source>Shrink to &amp;fit</source>
        <translation>&amp;Verkleinern, bis es passt</translation>
    </message>
    <message>
        <source>A value wider than the box prints in a smaller font</source>
        <translation>Ein Wert, der breiter als das Feld ist, wird in kleinerer Schrift gedruckt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All files |*.XLS;*.XLSX;*.TXT;*.DBF;*.WKS;*.CSV;*.ODS|Excel (*.XLS)|*.XLS|Excel 2007 (*.XLSX)|*.XLSX|Tab delimiter(*.TXT)|*.TXT|Database (*.DBF)|*.DBF|Lotus (*.WKS)|*.WKS|Comma delimiter (*.CSV)|*.CSV|Calc (*.ODS)|*.ODS|All files  (*.*)|*.*|</source>
        <translation>Alle Datendateien |*.XLS;*.XLSX;*.TXT;*.DBF;*.WKS;*.CSV;*.ODS|Excel (*.XLS)|*.XLS|Excel 2007 (*.XLSX)|*.XLSX|Tabulatorgetrennt (*.TXT)|*.TXT|Datenbank (*.DBF)|*.DBF|Lotus (*.WKS)|*.WKS|Kommagetrennt (*.CSV)|*.CSV|Calc (*.ODS)|*.ODS|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Obj Files (*.lof)|*.lof|</source>
        <translation>Layoutdateien (*.lof)|*.lof|</translation>
    </message>
    <message>
        <source>Obj Files (*.lof)|*.lof|All files (*.*)|*.*|</source>
        <translation>Layoutdateien (*.lof)|*.lof|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Label templates (*.xml)|*.xml|All files (*.*)|*.*|</source>
        <translation>Etikettenvorlagen (*.xml)|*.xml|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Export Files (*.txt)|*.TXT|All files (*.*)|*.*|</source>
        <translation>Exportdateien (*.txt)|*.TXT|Alle Dateien (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>GotoRecordDialog</name>
    <message>
        <source>Enter Record Number</source>
        <translation>Datensatznummer eingeben</translation>
    </message>
    <message>
        <source>&amp;Record number:</source>
        <translation>&amp;Datensatznummer:</translation>
    </message>
</context>
<context>
    <name>GridDialog</name>
    <message>
        <source>Grid &amp; Ruler Control</source>
        <translation>Raster und Lineal</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>&amp;Show grid</source>
        <translation>Raster anzei&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Grid Snap</source>
        <translation>Am Raster &amp;fangen</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metrisch</translation>
    </message>
    <message>
        <source>Grid Style</source>
        <translation>Rasterart</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linien</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Grid size in mm(0.1 cm)</source>
        <translation>Rasterabstand in mm (0,1 cm)</translation>
    </message>
    <message>
        <source>Grid size in 1/16 inch</source>
        <translation>Rasterabstand in 1/16 Zoll</translation>
    </message>
    <message>
        <source>Enter grid size</source>
        <translation>Rasterabstand eingeben</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tabulon Help</source>
        <translation>Tabulon-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Tabulon Help - %1</source>
        <translation>Tabulon-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Define the rectangular area to zoom in</source>
        <translation>Den rechteckigen Bereich zum Vergrößern festlegen</translation>
    </message>
    <message>
        <source>Magnify the image by 200 percent</source>
        <translation>Die Ansicht auf 200 Prozent vergrößern</translation>
    </message>
    <message>
        <source>Shrink the image by 50 percent</source>
        <translation>Die Ansicht auf 50 Prozent verkleinern</translation>
    </message>
    <message>
        <source>Set text font, size and color</source>
        <translation>Schriftart, -größe und -farbe des Textes festlegen</translation>
    </message>
    <message>
        <source>Redraw objects and Label data base</source>
        <translation>Objekte und Etikettendatenbank neu zeichnen</translation>
    </message>
    <message>
        <source>Set grid X and Y sizes and visibility</source>
        <translation>X- und Y-Abstand des Rasters und seine Sichtbarkeit festlegen</translation>
    </message>
    <message>
        <source>Set the ocean(screen background) color</source>
        <translation>Die Farbe der Arbeitsfläche (Bildschirmhintergrund) festlegen</translation>
    </message>
    <message>
        <source>Remove selected screen objects and store in buffer</source>
        <translation>Ausgewählte Objekte entfernen und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy selected objects from label design window into buffer</source>
        <translation>Ausgewählte Objekte des Etikettenentwurfs in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste objects from buffer to label design window</source>
        <translation>Objekte aus der Zwischenablage in den Etikettenentwurf einfügen</translation>
    </message>
    <message>
        <source>Delete selected objects from label design window</source>
        <translation>Ausgewählte Objekte aus dem Etikettenentwurf löschen</translation>
    </message>
    <message>
        <source>Move selected objects to the front of other objects</source>
        <translation>Ausgewählte Objekte vor die anderen Objekte stellen</translation>
    </message>
    <message>
        <source>Move selected objects to the back of other objects</source>
        <translation>Ausgewählte Objekte hinter die anderen Objekte stellen</translation>
    </message>
    <message>
        <source>Flip selected objects vertically</source>
        <translation>Ausgewählte Objekte vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip selected objects horizontally</source>
        <translation>Ausgewählte Objekte horizontal spiegeln</translation>
    </message>
    <message>
        <source>Scale selected objects</source>
        <translation>Ausgewählte Objekte skalieren</translation>
    </message>
    <message>
        <source>Select all objects in the label design window</source>
        <translation>Alle Objekte im Etikettenentwurf auswählen</translation>
    </message>
    <message>
        <source>Align the left edges of selected objects</source>
        <translation>Die linken Kanten der ausgewählten Objekte ausrichten</translation>
    </message>
    <message>
        <source>Center selected objects horizontally</source>
        <translation>Ausgewählte Objekte horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align the right edges of selected objects</source>
        <translation>Die rechten Kanten der ausgewählten Objekte ausrichten</translation>
    </message>
    <message>
        <source>Align the top edges of selected objects</source>
        <translation>Die oberen Kanten der ausgewählten Objekte ausrichten</translation>
    </message>
    <message>
        <source>Center selected objects vertically</source>
        <translation>Ausgewählte Objekte vertikal zentrieren</translation>
    </message>
    <message>
        <source>Align the bottom edges of selected objects</source>
        <translation>Die unteren Kanten der ausgewählten Objekte ausrichten</translation>
    </message>
    <message>
        <source>Display help contents</source>
        <translation>Den Inhalt der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Display help on help</source>
        <translation>Hilfe zur Verwendung der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Information about Tabulon program</source>
        <translation>Informationen über das Programm Tabulon</translation>
    </message>
    <message>
        <source>Open a new file</source>
        <translation>Eine Datei öffnen</translation>
    </message>
    <message>
        <source>Save to default filename and update database window</source>
        <translation>Unter dem bisherigen Dateinamen speichern und das Datenbankfenster aktualisieren</translation>
    </message>
    <message>
        <source>Open new Label and Data entry windows</source>
        <translation>Neue Fenster für Etikettenentwurf und Dateneingabe öffnen</translation>
    </message>
    <message>
        <source>Print database and screen layout to printer</source>
        <translation>Datenbank und Etikettenlayout auf dem Drucker ausgeben</translation>
    </message>
    <message>
        <source>Setup the printer options</source>
        <translation>Die Druckeroptionen einrichten</translation>
    </message>
    <message>
        <source>Save as a new filename and update database window</source>
        <translation>Unter einem neuen Dateinamen speichern und das Datenbankfenster aktualisieren</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Die aktuelle Datei schließen</translation>
    </message>
    <message>
        <source>Print the label outlines with millimetre scales to read the printer&apos;s offset</source>
        <translation>Die Etikettenumrisse mit Millimeterskalen drucken, um den Versatz des Druckers abzulesen</translation>
    </message>
    <message>
        <source>Set how far the printer moves every page, in millimetres</source>
        <translation>Festlegen, um wie viele Millimeter der Drucker jede Seite verschiebt</translation>
    </message>
    <message>
        <source>Export database to text file format</source>
        <translation>Die Datenbank als Textdatei exportieren</translation>
    </message>
    <message>
        <source>Import database or spreadsheet file</source>
        <translation>Eine Datenbank- oder Tabellendatei importieren</translation>
    </message>
    <message>
        <source>Activate the print preview window</source>
        <translation>Das Fenster der Seitenansicht aktivieren</translation>
    </message>
    <message>
        <source>Select and design label type and sizes</source>
        <translation>Etikettentyp und -maße auswählen und gestalten</translation>
    </message>
    <message>
        <source>Measure the distance between two points</source>
        <translation>Den Abstand zwischen zwei Punkten messen</translation>
    </message>
    <message>
        <source>Select object by point or area</source>
        <translation>Objekte per Klick oder Bereich auswählen</translation>
    </message>
    <message>
        <source>Enter text data</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>Freihandzeichnen</translation>
    </message>
    <message>
        <source>Bend the middle point of a curve</source>
        <translation>Den Mittelpunkt einer Kurve biegen</translation>
    </message>
    <message>
        <source>Draw a straight line</source>
        <translation>Eine gerade Linie zeichnen</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>Ein Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>Eine Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Draw a polygon. Double click to end.</source>
        <translation>Ein Polygon zeichnen. Doppelklick beendet es.</translation>
    </message>
    <message>
        <source>Undo the last command</source>
        <translation>Den letzten Befehl rückgängig machen</translation>
    </message>
    <message>
        <source>Show colors, patterns and linewidth window</source>
        <translation>Das Fenster für Farben, Muster und Linienstärke anzeigen</translation>
    </message>
    <message>
        <source>Redo the last Undo command</source>
        <translation>Den zuletzt rückgängig gemachten Befehl wiederholen</translation>
    </message>
    <message>
        <source>Draw a circle</source>
        <translation>Einen Kreis zeichnen</translation>
    </message>
    <message>
        <source>Draw a rounded rectangle</source>
        <translation>Ein abgerundetes Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw a square</source>
        <translation>Ein Quadrat zeichnen</translation>
    </message>
    <message>
        <source>Draw an arc. Bend the end point of a curve.</source>
        <translation>Einen Bogen zeichnen. Den Endpunkt einer Kurve biegen.</translation>
    </message>
    <message>
        <source>Draw horizontal or vertical lines</source>
        <translation>Waagerechte oder senkrechte Linien zeichnen</translation>
    </message>
    <message>
        <source>Add a clipart(bitmap format) to label</source>
        <translation>Eine ClipArt (Bitmap) zum Etikett hinzufügen</translation>
    </message>
    <message>
        <source>Add new database field</source>
        <translation>Ein neues Datenbankfeld hinzufügen</translation>
    </message>
    <message>
        <source>Select the first record</source>
        <translation>Den ersten Datensatz auswählen</translation>
    </message>
    <message>
        <source>Select the previous record</source>
        <translation>Den vorherigen Datensatz auswählen</translation>
    </message>
    <message>
        <source>Select the next record</source>
        <translation>Den nächsten Datensatz auswählen</translation>
    </message>
    <message>
        <source>Select the last record</source>
        <translation>Den letzten Datensatz auswählen</translation>
    </message>
    <message>
        <source>Clear the current database record content</source>
        <translation>Den Inhalt des aktuellen Datensatzes leeren</translation>
    </message>
    <message>
        <source>Append a new record at the end of database</source>
        <translation>Einen neuen Datensatz am Ende der Datenbank anfügen</translation>
    </message>
    <message>
        <source>Update the record content</source>
        <translation>Den Inhalt des Datensatzes aktualisieren</translation>
    </message>
    <message>
        <source>Delete a record</source>
        <translation>Einen Datensatz löschen</translation>
    </message>
    <message>
        <source>Find a record</source>
        <translation>Einen Datensatz suchen</translation>
    </message>
    <message>
        <source>Sort the database</source>
        <translation>Die Datenbank sortieren</translation>
    </message>
    <message>
        <source>View first page</source>
        <translation>Erste Seite anzeigen</translation>
    </message>
    <message>
        <source>View previous page</source>
        <translation>Vorherige Seite anzeigen</translation>
    </message>
    <message>
        <source>View next page</source>
        <translation>Nächste Seite anzeigen</translation>
    </message>
    <message>
        <source>View last page</source>
        <translation>Letzte Seite anzeigen</translation>
    </message>
    <message>
        <source>Place bar codes</source>
        <translation>Strichcodes platzieren</translation>
    </message>
    <message>
        <source>Enter serialized text</source>
        <translation>Fortlaufend nummerierten Text eingeben</translation>
    </message>
    <message>
        <source>Add fast address database fields</source>
        <translation>Datenbankfelder für eine Adresse schnell hinzufügen</translation>
    </message>
    <message>
        <source>Fill the whole page with current record</source>
        <translation>Die ganze Seite mit dem aktuellen Datensatz füllen</translation>
    </message>
    <message>
        <source>Auto arrange all iconized windows</source>
        <translation>Alle minimierten Fenster automatisch anordnen</translation>
    </message>
    <message>
        <source>Tile windows without overlapping</source>
        <translation>Fenster ohne Überlappung nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Cascade windows with overlapping area</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Close all open windows</source>
        <translation>Alle geöffneten Fenster schließen</translation>
    </message>
    <message>
        <source>Quit Tabulon</source>
        <translation>Tabulon beenden</translation>
    </message>
    <message>
        <source>Print the labels from the records of a data file, without importing it</source>
        <translation>Die Etiketten mit den Datensätzen einer Datendatei drucken, ohne sie zu importieren</translation>
    </message>
    <message>
        <source>Print the labels from the built-in database again</source>
        <translation>Die Etiketten wieder aus der internen Datenbank drucken</translation>
    </message>
</context>
<context>
    <name>LabelLayoutWindow</name>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>Hori&amp;zontal spacing</source>
        <translation>Hori&amp;zontaler Abstand</translation>
    </message>
    <message>
        <source>&amp;Vertical spacing</source>
        <translation>&amp;Vertikaler Abstand</translation>
    </message>
    <message>
        <source>&amp;Frame Curve</source>
        <translation>Ec&amp;kenrundung</translation>
    </message>
    <message>
        <source>Label &amp;Name</source>
        <translation>Etiketten&amp;name</translation>
    </message>
    <message>
        <source>&amp;Left Margin</source>
        <translation>&amp;Linker Rand</translation>
    </message>
    <message>
        <source>&amp;Top Margin</source>
        <translation>Obere&amp;r Rand</translation>
    </message>
    <message>
        <source>No. of Colu&amp;mns</source>
        <translation>Anzahl &amp;Spalten</translation>
    </message>
    <message>
        <source>No. of &amp;Rows</source>
        <translation>Anzahl Ze&amp;ilen</translation>
    </message>
    <message>
        <source>Label Layout          </source>
        <translation>Etikettenlayout          </translation>
    </message>
    <message>
        <source>Continuo&amp;us roll</source>
        <translation>Endlosroll&amp;e</translation>
    </message>
    <message>
        <source>A label printer&apos;s roll or tape: one column, each label printed on a page of its own size and the gap after it</source>
        <translation>Rolle oder Band eines Etikettendruckers: eine Spalte, jedes Etikett auf einer eigenen Seite in seiner Größe samt dem Abstand danach gedruckt</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Vors&amp;chau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>LabelSelectWindow</name>
    <message>
        <source>Label Selection Menu</source>
        <translation>Etikettenauswahl</translation>
    </message>
    <message>
        <source>Description                                      Size(X x Y)                    Label Code</source>
        <translation>Beschreibung                                     Größe (X x Y)                  Code</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;ustomize</source>
        <translation>An&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
</context>
<context>
    <name>LocateDialog</name>
    <message>
        <source>Find Record /Database Filter</source>
        <translation>Datensatz suchen / Datenbankfilter</translation>
    </message>
    <message>
        <source>&amp;Locate record(Show all records)</source>
        <translation>Datensatz &amp;suchen (alle Datensätze zeigen)</translation>
    </message>
    <message>
        <source>&amp;Enable  filter(Show matching records)</source>
        <translation>&amp;Filter einschalten (passende Datensätze zeigen)</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Select  DB &amp;field</source>
        <translation>DB-F&amp;eld auswählen</translation>
    </message>
    <message>
        <source>Logic &amp;Operator</source>
        <translation>Logischer &amp;Operator</translation>
    </message>
    <message>
        <source>=   (Equal to)</source>
        <translation>=   (gleich)</translation>
    </message>
    <message>
        <source>&gt;   (Greater than)</source>
        <translation>&gt;   (größer als)</translation>
    </message>
    <message>
        <source>&lt;   (Less than)</source>
        <translation>&lt;   (kleiner als)</translation>
    </message>
    <message>
        <source>!=  (Not Equal)</source>
        <translation>!=  (ungleich)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Index	F1</source>
        <translation>&amp;Inhalt	F1</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Inf&amp;o...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+F12</source>
        <translation>Ö&amp;ffnen...	Ctrl+F12</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+F4</source>
        <translation>S&amp;chließen	Ctrl+F4</translation>
    </message>
    <message>
        <source>&amp;Save	Shift+F12</source>
        <translation>&amp;Speichern	Shift+F12</translation>
    </message>
    <message>
        <source>Save &amp;As...	F12</source>
        <translation>Speichern &amp;unter...	F12</translation>
    </message>
    <message>
        <source>&amp;Print	Ctrl+Shift+F12</source>
        <translation>&amp;Drucken	Ctrl+Shift+F12</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>R&amp;ückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+R</source>
        <translation>&amp;Wiederholen	Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Aus&amp;schneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Cl&amp;ear	Del</source>
        <translation>&amp;Löschen	Del</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles &amp;markieren	Ctrl+A</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>Skal&amp;ieren</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Li&amp;nks ausrichten</translation>
    </message>
    <message>
        <source>Align Ce&amp;nter</source>
        <translation>Horizontal &amp;zentrieren</translation>
    </message>
    <message>
        <source>Align Ri&amp;ght</source>
        <translation>&amp;Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align T&amp;op</source>
        <translation>&amp;Oben ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Middle</source>
        <translation>Ver&amp;tikal zentrieren</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>&amp;Unten ausrichten</translation>
    </message>
    <message>
        <source>&amp;Label Types...</source>
        <translation>&amp;Etikettentypen...</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom 200%	Ctrl+I</source>
        <translation>Zoom 200%	Ctrl+I</translation>
    </message>
    <message>
        <source>Zoom 50%	Ctrl+O</source>
        <translation>Zoom 50%	Ctrl+O</translation>
    </message>
    <message>
        <source>Fit In Window	Ctrl+F</source>
        <translation>An Fenster anpassen	Ctrl+F</translation>
    </message>
    <message>
        <source>Zoo&amp;m In Rectangle</source>
        <translation>Auf Rechteck &amp;zoomen</translation>
    </message>
    <message>
        <source>&amp;Redraw	F10</source>
        <translation>&amp;Neu zeichnen	F10</translation>
    </message>
    <message>
        <source>&amp;DB Record Field</source>
        <translation>&amp;DB-Datenfeld</translation>
    </message>
    <message>
        <source>&amp;Bar Code</source>
        <translation>&amp;Strichcode</translation>
    </message>
    <message>
        <source>&amp;Serial Text</source>
        <translation>Serien&amp;text</translation>
    </message>
    <message>
        <source>&amp;Fast Address</source>
        <translation>Schnell&amp;adresse</translation>
    </message>
    <message>
        <source>&amp;Place Clipart</source>
        <translation>&amp;ClipArt platzieren</translation>
    </message>
    <message>
        <source>Freeh&amp;and</source>
        <translation>&amp;Freihand</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>&amp;Ellipse</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <source>&amp;Parabola</source>
        <translation>&amp;Parabel</translation>
    </message>
    <message>
        <source>Po&amp;lygon</source>
        <translation>Pol&amp;ygon</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>S&amp;quare</source>
        <translation>&amp;Quadrat</translation>
    </message>
    <message>
        <source>R&amp;ound Rect</source>
        <translation>Abger&amp;undetes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Horz/Vert Line</source>
        <translation>&amp;Horizontale/vertikale Linie</translation>
    </message>
    <message>
        <source>&amp;Arc</source>
        <translation>&amp;Bogen</translation>
    </message>
    <message>
        <source>Color &amp;Palette...</source>
        <translation>&amp;Farbpalette...</translation>
    </message>
    <message>
        <source>&amp;Screen Color...</source>
        <translation>&amp;Bildschirmfarbe...</translation>
    </message>
    <message>
        <source>&amp;Grid...</source>
        <translation>&amp;Raster...</translation>
    </message>
    <message>
        <source>&amp;Fonts...</source>
        <translation>&amp;Schriften...</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Messen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Arrange icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>C&amp;lose All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Using help</source>
        <translation>&amp;Hilfe verwenden</translation>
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
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Prin&amp;t setup</source>
        <translation>Drucker ein&amp;richten</translation>
    </message>
    <message>
        <source>Print &amp;Alignment Page</source>
        <translation>&amp;Ausrichtungsseite drucken</translation>
    </message>
    <message>
        <source>Printer O&amp;ffset...</source>
        <translation>Drucker&amp;versatz...</translation>
    </message>
    <message>
        <source>&amp;ZoomIn</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom&amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>V&amp;orherige Seite</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>&amp;Letzte Seite</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup</source>
        <translation>Drucker ein&amp;richten</translation>
    </message>
    <message>
        <source>&amp;Export Database...</source>
        <translation>Datenbank e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Data File...</source>
        <translation>Datendatei &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Find Records</source>
        <translation>Datensätze &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Goto Record #</source>
        <translation>&amp;Gehe zu Datensatz Nr.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Duplicate Label</source>
        <translation>Etikett &amp;duplizieren</translation>
    </message>
    <message>
        <source>&amp;Top Of Record	Home</source>
        <translation>&amp;Erster Datensatz	Home</translation>
    </message>
    <message>
        <source>&amp;End Of Record	End</source>
        <translation>Le&amp;tzter Datensatz	End</translation>
    </message>
    <message>
        <source>&amp;Next Record	Down arrow</source>
        <translation>&amp;Nächster Datensatz	Down arrow</translation>
    </message>
    <message>
        <source>&amp;Prev Record	Up arrow</source>
        <translation>&amp;Vorheriger Datensatz	Up arrow</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>Daten&amp;bank</translation>
    </message>
    <message>
        <source>&amp;Merge from Data File...</source>
        <translation>Seriendruck aus Da&amp;tendatei...</translation>
    </message>
    <message>
        <source>&amp;Use Built-in Database</source>
        <translation>&amp;Interne Datenbank verwenden</translation>
    </message>
</context>
<context>
    <name>Merge</name>
    <message>
        <source>Merge from Data File</source>
        <translation>Seriendruck aus Datendatei</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (column &quot;%2&quot;)</source>
        <translation>„%1“ (Spalte „%2“)</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>Merging %1 — %2</source>
        <translation>Seriendruck aus %1 — %2</translation>
    </message>
    <message>
        <source>%1: no such data file.</source>
        <translation>%1: Diese Datendatei gibt es nicht.</translation>
    </message>
    <message>
        <source>First row holds the field names?</source>
        <translation>Enthält die erste Zeile die Feldnamen?</translation>
    </message>
    <message>
        <source>%1: the file holds no columns to merge.</source>
        <translation>%1: Die Datei enthält keine Spalten für den Seriendruck.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>%1: the merge remembered with %2 is not taken up, as %3. The labels take the records of the built-in database.</source>
        <translation>%1: Der mit %2 gespeicherte Seriendruck wird nicht übernommen, weil %3. Die Etiketten nehmen die Datensätze der internen Datenbank.</translation>
    </message>
    <message>
        <source>%1 merges from the data file %2, which is missing. The labels take the records of the built-in database.</source>
        <translation>%1 druckt aus der Datendatei %2, die fehlt. Die Etiketten nehmen die Datensätze der internen Datenbank.</translation>
    </message>
    <message>
        <source>%1 The labels take the records of the built-in database.</source>
        <translation>%1 Die Etiketten nehmen die Datensätze der internen Datenbank.</translation>
    </message>
    <message>
        <source>%1 has changed: it has no column any more for the field %2. The labels take the records of the built-in database.</source>
        <translation>%1 wurde geändert: Sie hat keine Spalte mehr für das Feld %2. Die Etiketten nehmen die Datensätze der internen Datenbank.</translation>
    </message>
    <message>
        <source>%1 has changed: it has no column any more for the fields %2. The labels take the records of the built-in database.</source>
        <translation>%1 wurde geändert: Sie hat keine Spalten mehr für die Felder %2. Die Etiketten nehmen die Datensätze der internen Datenbank.</translation>
    </message>
    <message>
        <source>%1 has changed since the merge was chosen: its %2 are read again, each field from the column it took before.</source>
        <translation>%1 wurde geändert, seit der Seriendruck gewählt wurde: Ihre %2 werden neu gelesen, jedes Feld aus der Spalte, die es vorher hatte.</translation>
    </message>
    <message>
        <source>%1, which the labels merge from, is gone. The labels take the records of the built-in database.</source>
        <translation>%1, aus der die Etiketten gedruckt werden, ist nicht mehr da. Die Etiketten nehmen die Datensätze der internen Datenbank.</translation>
    </message>
</context>
<context>
    <name>MergeMapDialog</name>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Merge from Data File</source>
        <translation>Seriendruck aus Datendatei</translation>
    </message>
    <message>
        <source>%1 holds %2. Each field of the label takes the column chosen beside it.</source>
        <translation>%1 enthält %2. Jedes Feld des Etiketts nimmt die daneben gewählte Spalte.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>The label has no database fields: each record prints one label.</source>
        <translation>Das Etikett hat keine Datenbankfelder: Jeder Datensatz druckt ein Etikett.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;bbrechen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Needs 11 digits</source>
        <translation>11 Ziffern erforderlich</translation>
    </message>
    <message>
        <source>UPC A  bar code</source>
        <translation>Strichcode UPC-A</translation>
    </message>
    <message>
        <source>Max record number exceeded</source>
        <translation>Höchste Datensatznummer überschritten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Import Data File</source>
        <translation>Datendatei importieren</translation>
    </message>
    <message>
        <source>Database Import Error</source>
        <translation>Fehler beim Datenbankimport</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Max database record size(1024 bytes) exceeded.</source>
        <translation>Die größte Datensatzlänge (1024 Bytes) ist überschritten.</translation>
    </message>
    <message>
        <source>%1: the file cannot be written.</source>
        <translation>%1: Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save changes to file?</source>
        <translation>Änderungen in der Datei speichern?</translation>
    </message>
    <message>
        <source>Reset database file: %1</source>
        <translation>Datenbankdatei zurücksetzen: %1</translation>
    </message>
    <message>
        <source>Close the Label Design window?</source>
        <translation>Das Fenster des Etikettenentwurfs schließen?</translation>
    </message>
    <message>
        <source>Not a valid object data file.</source>
        <translation>Keine gültige Objektdatendatei.</translation>
    </message>
    <message>
        <source>Data record size mismatch.</source>
        <translation>Die Datensatzlänge passt nicht.</translation>
    </message>
    <message>
        <source>%1: the layout file is damaged.</source>
        <translation>%1: Die Layoutdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>%1: the file cannot be opened.</source>
        <translation>%1: Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Delete current database record ?  </source>
        <translation>Aktuellen Datensatz löschen?  </translation>
    </message>
    <message>
        <source>Database </source>
        <translation>Datenbank </translation>
    </message>
    <message>
        <source>Update record #%1?</source>
        <translation>Datensatz Nr. %1 aktualisieren?</translation>
    </message>
    <message>
        <source>%1 missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>Can not open file.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Add new label definition ?</source>
        <translation>Neue Etikettendefinition hinzufügen?</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Etiketteneinrichtung</translation>
    </message>
    <message>
        <source>Delete the label item ?</source>
        <translation>Den Etiketteneintrag löschen?</translation>
    </message>
    <message>
        <source>Save changes to file ?</source>
        <translation>Änderungen in der Datei speichern?</translation>
    </message>
    <message>
        <source>Change the Label specification ?</source>
        <translation>Die Etikettenangaben ändern?</translation>
    </message>
    <message>
        <source>%1: this is one of the database&apos;s own files; the export needs another name.</source>
        <translation>%1: Dies ist eine der Dateien der Datenbank selbst; der Export braucht einen anderen Namen.</translation>
    </message>
    <message>
        <source>Needs to open a database first</source>
        <translation>Zuerst muss eine Datenbank geöffnet werden</translation>
    </message>
    <message>
        <source>%1: the file cannot be read.</source>
        <translation>%1: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Database field can not be changed
<byte value="xd"/>in a non-empty database file:
<byte value="xd"/>%1</source>
        <translation>Das Datenbankfeld kann in einer nicht leeren
<byte value="xd"/>Datenbankdatei nicht geändert werden:
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>No object. Nothing to select</source>
        <translation>Kein Objekt. Nichts auszuwählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>obj error</source>
        <translation>Objektfehler</translation>
    </message>
    <message>
        <source>Replace Obj</source>
        <translation>Objekt ersetzen</translation>
    </message>
    <message>
        <source>Undo Buffer Empty</source>
        <translation>Rückgängig-Puffer leer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo Buffer Empty.</source>
        <translation>Wiederholen-Puffer leer.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete index error</source>
        <translation>Fehler beim Löschen des Index</translation>
    </message>
    <message>
        <source>The Print Preview window must be active to print</source>
        <translation>Zum Drucken muss das Fenster der Seitenansicht aktiv sein</translation>
    </message>
    <message>
        <source>The labels could not be printed: %1</source>
        <translation>Die Etiketten konnten nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>The printer reports no printable page.</source>
        <translation>Der Drucker meldet keine druckbare Seite.</translation>
    </message>
    <message>
        <source>Close the Print Preview window?</source>
        <translation>Das Fenster der Seitenansicht schließen?</translation>
    </message>
    <message>
        <source>Please SAVE screen layout of the
<byte value="xd"/>Label/Database Design window before
<byte value="xd"/>entering data in this Database window</source>
        <translation>Bitte SPEICHERN Sie das Layout des Fensters
<byte value="xd"/>Etiketten-/Datenbankentwurf, bevor Sie
<byte value="xd"/>Daten in diesem Datenbankfenster eingeben</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is not read.</source>
        <translation>%1 ist keine gewöhnliche Datei und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Failed to import data file.
<byte value="xd"/>Make sure each column has the 
<byte value="xd"/>same format, every row has the same
<byte value="xd"/>number of columns, and there is no
<byte value="xd"/>blank data cell inside.</source>
        <translation>Die Datendatei konnte nicht importiert werden.
<byte value="xd"/>Achten Sie darauf, dass jede Spalte dasselbe
<byte value="xd"/>Format hat, jede Zeile dieselbe Anzahl
<byte value="xd"/>Spalten und dass keine leere
<byte value="xd"/>Datenzelle darin steht.</translation>
    </message>
    <message>
        <source>First row holds the field names?</source>
        <translation>Enthält die erste Zeile die Feldnamen?</translation>
    </message>
    <message>
        <source>Columns = %1</source>
        <translation>Spalten = %1</translation>
    </message>
    <message>
        <source>Rows    = %1</source>
        <translation>Zeilen  = %1</translation>
    </message>
    <message>
        <source>Record Size  = %1</source>
        <translation>Datensatzlänge = %1</translation>
    </message>
    <message>
        <source>Data Form header %1</source>
        <translation>Formularkopf       %1</translation>
    </message>
    <message>
        <source>Label object     %1</source>
        <translation>Etikettenobjekte   %1</translation>
    </message>
    <message>
        <source>Label database   %1</source>
        <translation>Etikettendatenbank %1</translation>
    </message>
    <message>
        <source>These files will be replaced:%1
<byte value="xd"/>Replace them?</source>
        <translation>Diese Dateien werden ersetzt:%1
<byte value="xd"/>Ersetzen?</translation>
    </message>
    <message>
        <source>%1: the file is gone. It is taken off the list of recent layouts.</source>
        <translation>%1: Die Datei ist nicht mehr vorhanden. Sie wird aus der Liste der zuletzt verwendeten Layouts entfernt.</translation>
    </message>
    <message>
        <source>%1 is shorter than its header says; the missing objects were made empty.</source>
        <translation>%1 ist kürzer, als der Dateikopf angibt; die fehlenden Objekte wurden leer angelegt.</translation>
    </message>
    <message>
        <source>No matching record found</source>
        <translation>Kein passender Datensatz gefunden</translation>
    </message>
    <message>
        <source>%1 records found</source>
        <translation>%1 Datensätze gefunden</translation>
    </message>
    <message>
        <source>%1 record found</source>
        <translation>%1 Datensatz gefunden</translation>
    </message>
    <message>
        <source>Record #%1 was not updated.</source>
        <translation>Datensatz Nr. %1 wurde nicht aktualisiert.</translation>
    </message>
    <message>
        <source>%1: the record could not be updated</source>
        <translation>%1: Der Datensatz konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>The record was not added.</source>
        <translation>Der Datensatz wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>%1: the record could not be added</source>
        <translation>%1: Der Datensatz konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Record #%1 was not deleted.</source>
        <translation>Datensatz Nr. %1 wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>%1: the record could not be deleted</source>
        <translation>%1: Der Datensatz konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>%1 is not the database the form was read from</source>
        <translation>%1 ist nicht die Datenbank, aus der das Formular gelesen wurde</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read: its fields are not the ones the form shows</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert: Die Felder der Datei sind nicht die, die das Formular zeigt</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read: the record in this place is not the one shown</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert: Der Datensatz an dieser Stelle ist nicht der angezeigte</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read: it holds %2 record, not the %3 counted then</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert: Die Datei enthält %2 Datensatz, nicht die damals gezählten %3</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read: it holds %2 records, not the %3 counted then</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert: Die Datei enthält %2 Datensätze, nicht die damals gezählten %3</translation>
    </message>
    <message>
        <source>%1. %2 The database is shown as it now is.</source>
        <translation>%1. %2 Die Datenbank wird so angezeigt, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again? What you typed in record #%2 is lost.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu lesen? Was Sie in Datensatz Nr. %2 eingegeben haben, geht verloren.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 label stock added, %2 skipped.</source>
        <translation>%1 Etikettenbogen hinzugefügt, %2 übersprungen.</translation>
    </message>
    <message>
        <source>%1 label stocks added, %2 skipped.</source>
        <translation>%1 Etikettenbogen hinzugefügt, %2 übersprungen.</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Hinzugefügt:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
    <message>
        <source>Import Label Templates</source>
        <translation>Etikettenvorlagen importieren</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; nichts importiert</translation>
    </message>
    <message>
        <source>%1: %2; the file is left out</source>
        <translation>%1: %2; die Datei wird ausgelassen</translation>
    </message>
    <message>
        <source>%1: an import was cut off while it replaced this database&apos;s files, and it cannot be finished here (the directory may not be written).</source>
        <translation>%1: Ein Import wurde abgebrochen, während er die Dateien dieser Datenbank ersetzte, und kann hier nicht abgeschlossen werden (das Verzeichnis darf nicht beschrieben werden).</translation>
    </message>
    <message>
        <source>%1: the name is too long for the database files beside it (%2 characters at most).</source>
        <translation>%1: Der Name ist zu lang für die Datenbankdateien daneben (höchstens %2 Zeichen).</translation>
    </message>
    <message>
        <source>Value is not in the range %1 to %2.</source>
        <translation>Der Wert liegt nicht im Bereich %1 bis %2.</translation>
    </message>
    <message>
        <source>number only. No text allowed.</source>
        <translation>Nur eine Zahl. Text ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Scaling factor must be within 0.1 to 10</source>
        <translation>Der Skalierungsfaktor muss zwischen 0,1 und 10 liegen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>No object to Undo</source>
        <translation>Kein Objekt zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>No object to Redo</source>
        <translation>Kein Objekt zum Wiederholen</translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Corrupted File</source>
        <translation>Beschädigte Datei</translation>
    </message>
    <message>
        <source>Bad String</source>
        <translation>Ungültige Zeichenfolge</translation>
    </message>
    <message>
        <source>Bad Return</source>
        <translation>Ungültige Rückgabe</translation>
    </message>
    <message>
        <source>Can not create file</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>  Format Not Allowed</source>
        <translation>  Format nicht zulässig</translation>
    </message>
    <message>
        <source>No Bitmap Found</source>
        <translation>Keine Bitmap gefunden</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Bad Display Area</source>
        <translation>Ungültiger Anzeigebereich</translation>
    </message>
    <message>
        <source>Page Not Found</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>Disk Read Error</source>
        <translation>Lesefehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>Bad Handle</source>
        <translation>Ungültiges Handle</translation>
    </message>
    <message>
        <source>No Clipboard Image</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>Failed to import image file</source>
        <translation>Die Bilddatei konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Image File Error Status</source>
        <translation>Fehler in der Bilddatei</translation>
    </message>
    <message>
        <source>record %1 (copies &quot;%2&quot;)</source>
        <translation>Datensatz %1 (Exemplare „%2“)</translation>
    </message>
    <message>
        <source>These records got no labels, as their copies field does not hold a whole number from 0 to %1: %2.</source>
        <translation>Diese Datensätze erhielten keine Etiketten, weil ihr Exemplarfeld keine ganze Zahl von 0 bis %1 enthält: %2.</translation>
    </message>
    <message>
        <source>Please enter a value between 1 and %1.</source>
        <translation>Bitte geben Sie einen Wert zwischen 1 und %1 ein.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist schon vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Diese Datei gibt es nicht.
Soll sie angelegt werden?</translation>
    </message>
    <message>
        <source>Printer Offset</source>
        <translation>Druckerversatz</translation>
    </message>
    <message>
        <source>Label Setup Window</source>
        <translation>Etiketteneinrichtung</translation>
    </message>
    <message>
        <source>The alignment page could not be printed: %1</source>
        <translation>Die Ausrichtungsseite konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>This dialog is not available yet.</source>
        <translation>Dieser Dialog ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 characters could not be stored and were replaced by ?</source>
        <translation>%1 Zeichen konnten nicht gespeichert werden und wurden durch ? ersetzt</translation>
    </message>
    <message>
        <source>%1: the imported file would be replaced by the new database files.</source>
        <translation>%1: Die importierte Datei würde durch die neuen Datenbankdateien ersetzt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was last saved. Save over it?</source>
        <translation>%1 wurde seit dem letzten Speichern von einem anderen Programm geändert. Trotzdem überschreiben?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Save over it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem überschreiben?</translation>
    </message>
    <message>
        <source>SaveAs Disp Error</source>
        <translation>Speichern unter: Fehler in den Stilen</translation>
    </message>
    <message>
        <source>SaveAs Obj Error</source>
        <translation>Speichern unter: Fehler in den Objekten</translation>
    </message>
    <message>
        <source>SaveAs ListPtr Error</source>
        <translation>Speichern unter: Fehler in der Objektliste</translation>
    </message>
    <message>
        <source>%1: the stock definition on line %2 was skipped: %3.</source>
        <translation>%1: Die Bogendefinition in Zeile %2 wurde übersprungen: %3.</translation>
    </message>
    <message>
        <source>%1: no label stock definition; a full-page Letter stock is used.</source>
        <translation>%1: keine Etikettenbogen-Definition; ein ganzseitiger Letter-Bogen wird verwendet.</translation>
    </message>
    <message>
        <source>Database fields left out, the record buffer is full: %1</source>
        <translation>Ausgelassene Datenbankfelder, der Datensatzpuffer ist voll: %1</translation>
    </message>
    <message>
        <source>%1: the record file holds records; database fields not defined: %2</source>
        <translation>%1: Die Datensatzdatei enthält Datensätze; nicht angelegte Datenbankfelder: %2</translation>
    </message>
    <message>
        <source>Maximum number of database fields exceeded.</source>
        <translation>Die höchste Anzahl von Datenbankfeldern ist überschritten.</translation>
    </message>
    <message>
        <source>Reset max number of fields to %1</source>
        <translation>Höchste Feldanzahl zurückgesetzt auf %1</translation>
    </message>
    <message>
        <source>%1  DB global record size incorrent.</source>
        <translation>%1  Die Gesamtlänge der Datensätze ist falsch.</translation>
    </message>
    <message>
        <source>%1: the database field layout is damaged.</source>
        <translation>%1: Die Feldbeschreibung der Datenbank ist beschädigt.</translation>
    </message>
    <message>
        <source>Error:  not enough memory to sort</source>
        <translation>Fehler:  nicht genug Speicher zum Sortieren</translation>
    </message>
    <message>
        <source>Error:  illegal item length.</source>
        <translation>Fehler:  unzulässige Eintragslänge.</translation>
    </message>
    <message>
        <source>Error:  can only sort %1 records.</source>
        <translation>Fehler:  Es können nur %1 Datensätze sortiert werden.</translation>
    </message>
    <message>
        <source>Error:  disk full or disk write error.</source>
        <translation>Fehler:  Datenträger voll oder Schreibfehler.</translation>
    </message>
    <message>
        <source>Error:  disk error during read.</source>
        <translation>Fehler:  Datenträgerfehler beim Lesen.</translation>
    </message>
    <message>
        <source>Error:  directory full or invalid path name</source>
        <translation>Fehler:  Verzeichnis voll oder ungültiger Pfadname</translation>
    </message>
    <message>
        <source>%1 fields longer than 255 characters were imported empty</source>
        <translation>%1 Felder mit mehr als 255 Zeichen wurden leer importiert</translation>
    </message>
    <message>
        <source>%1: %2 rows do not fit one database (at most %3 of %4 bytes)</source>
        <translation>%1: %2 Zeilen passen nicht in eine Datenbank (höchstens %3 zu je %4 Bytes)</translation>
    </message>
    <message>
        <source>Line too long, 4095 max </source>
        <translation>Zeile zu lang, höchstens 4095 </translation>
    </message>
    <message>
        <source>Line %1: the quote that opens a field is not closed; the field ends at the end of the file</source>
        <translation>Zeile %1: Das Anführungszeichen, das ein Feld öffnet, wird nicht geschlossen; das Feld endet am Ende der Datei</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Export nach %1...</translation>
    </message>
    <message>
        <source>no label shape</source>
        <translation>keine Etikettenform</translation>
    </message>
    <message>
        <source>several label shapes</source>
        <translation>mehrere Etikettenformen</translation>
    </message>
    <message>
        <source>a %1 shape</source>
        <translation>eine Form %1</translation>
    </message>
    <message>
        <source>no layout</source>
        <translation>keine Anordnung</translation>
    </message>
    <message>
        <source>several layouts</source>
        <translation>mehrere Anordnungen</translation>
    </message>
    <message>
        <source>the radius &quot;%1&quot; is no length</source>
        <translation>der Radius „%1“ ist keine Länge</translation>
    </message>
    <message>
        <source>the label size is no length</source>
        <translation>die Etikettengröße ist keine Länge</translation>
    </message>
    <message>
        <source>the corner &quot;%1&quot; is no length</source>
        <translation>die Ecke „%1“ ist keine Länge</translation>
    </message>
    <message>
        <source>the layout&apos;s counts</source>
        <translation>die Anzahlen der Anordnung</translation>
    </message>
    <message>
        <source>the layout&apos;s lengths</source>
        <translation>die Längen der Anordnung</translation>
    </message>
    <message>
        <source>labels that overlap</source>
        <translation>Etiketten, die sich überlappen</translation>
    </message>
    <message>
        <source>its equivalent %1 is not in the file</source>
        <translation>seine Entsprechung %1 ist nicht in der Datei</translation>
    </message>
    <message>
        <source>already in the stock list</source>
        <translation>schon in der Bogenliste</translation>
    </message>
    <message>
        <source>Merge the labels straight from %1 (Yes), or import it into the database (No)?</source>
        <translation>Die Etiketten direkt aus %1 drucken (Ja) oder die Datei in die Datenbank importieren (Nein)?</translation>
    </message>
</context>
<context>
    <name>PaletteDialog</name>
    <message>
        <source>Line and Fill Color Palette</source>
        <translation>Linien- und Füllfarbpalette</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Area Fill</source>
        <translation>Flächenfüllung</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>&amp;Opaque</source>
        <translation>&amp;Deckend</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Copies from &amp;field:</source>
        <translation>Exemplare aus &amp;Feld:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printing labels...</source>
        <translation>Etiketten werden gedruckt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrinterOffsetDialog</name>
    <message>
        <source>Printer Offset</source>
        <translation>Druckerversatz</translation>
    </message>
    <message>
        <source>&amp;Across (mm, + moves right)</source>
        <translation>&amp;Waagerecht (mm, + nach rechts)</translation>
    </message>
    <message>
        <source>&amp;Down (mm, + moves down)</source>
        <translation>&amp;Senkrecht (mm, + nach unten)</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Drucker: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Set Object Scale</source>
        <translation>Objektmaßstab festlegen</translation>
    </message>
    <message>
        <source>Scale (0.1 to 10)</source>
        <translation>Maßstab (0,1 bis 10)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>SerialTextDialog</name>
    <message>
        <source>Serial Text</source>
        <translation>Serientext</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>&amp;Präfix:</translation>
    </message>
    <message>
        <source>S&amp;tarting number:</source>
        <translation>S&amp;tartnummer:</translation>
    </message>
    <message>
        <source>S&amp;uffix:</source>
        <translation>S&amp;uffix:</translation>
    </message>
    <message>
        <source>&amp;Length (1..15):</source>
        <translation>&amp;Länge (1..15):</translation>
    </message>
    <message>
        <source>&amp;Increment:</source>
        <translation>&amp;Schrittweite:</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>Mit Leer&amp;zeichen</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>Mit &amp;Nullen</translation>
    </message>
    <message>
        <source>Shrink to &amp;fit</source>
        <translation>&amp;Verkleinern, bis es passt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>SortDialog</name>
    <message>
        <source>Sort Fields</source>
        <translation>Sortierfelder</translation>
    </message>
    <message>
        <source>&amp;First </source>
        <translation>&amp;Erstes </translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Zweites</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Drittes</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Viertes</translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation>Fünftes</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>A&amp;bsteigend</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
</context>
<context>
    <name>StartLabelDialog</name>
    <message>
        <source>Label Setup Window</source>
        <translation>Etiketteneinrichtung</translation>
    </message>
    <message>
        <source>Print &amp;all labels on the page</source>
        <translation>&amp;Alle Etiketten der Seite drucken</translation>
    </message>
    <message>
        <source>&amp;Start printing from a specific label</source>
        <translation>Ab einem bestimmten Etikett &amp;drucken</translation>
    </message>
    <message>
        <source>Start printing at:</source>
        <translation>Drucken beginnen bei:</translation>
    </message>
    <message>
        <source>&amp;Row</source>
        <translation>&amp;Zeile</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Spalte</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Database record  #%1  updated.</source>
        <translation>Datensatz  Nr. %1  aktualisiert.</translation>
    </message>
    <message>
        <source>Database record  #%1  added.</source>
        <translation>Datensatz  Nr. %1  hinzugefügt.</translation>
    </message>
    <message>
        <source>Database record  #%1  deleted.</source>
        <translation>Datensatz  Nr. %1  gelöscht.</translation>
    </message>
    <message>
        <source>%1 records in %2</source>
        <translation>%1 Datensätze in %2</translation>
    </message>
    <message>
        <source>%1 record in %2</source>
        <translation>%1 Datensatz in %2</translation>
    </message>
    <message>
        <source>%1 record %2</source>
        <translation>%1 Datensätze %2</translation>
    </message>
    <message>
        <source>Scale:%1%    X: %2%3  Y: %4%3   %5</source>
        <translation>Maßstab:%1%    X: %2%3  Y: %4%3   %5</translation>
    </message>
    <message>
        <source>Page scale:%1%         Page number:%2</source>
        <translation>Seitenmaßstab:%1%         Seitennummer:%2</translation>
    </message>
    <message>
        <source>Page number:%1</source>
        <translation>Seitennummer:%1</translation>
    </message>
    <message>
        <source> Record number:%1</source>
        <translation> Datensatz Nr.:%1</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>StockSummary</name>
    <message>
        <source>Number Across</source>
        <translation>Anzahl quer</translation>
    </message>
    <message>
        <source>Number Down</source>
        <translation>Anzahl längs</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Etikettenbreite</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Etikettenhöhe</translation>
    </message>
    <message>
        <source>Spacing between labels</source>
        <translation>Etikettenabstand</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
</context>
<context>
    <name>TextConsole</name>
    <message>
        <source>Text Console</source>
        <translation>Textkonsole</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>{FIELD} prints the record&apos;s field of that name; {{ and }} print braces.</source>
        <translation>{FELD} druckt das gleichnamige Feld des Datensatzes; {{ und }} drucken geschweifte Klammern.</translation>
    </message>
    <message>
        <source>Shrink to &amp;fit</source>
        <translation>&amp;Verkleinern, bis es passt</translation>
    </message>
</context>
<context>
    <name>TextImportOptionsDialog</name>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulator</translation>
    </message>
    <message>
        <source>Co&amp;mma</source>
        <translation>&amp;Komma</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>&amp;Semikolon</translation>
    </message>
    <message>
        <source>S&amp;pace</source>
        <translation>&amp;Leerzeichen</translation>
    </message>
    <message>
        <source>P&amp;eriod</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Eigenes</translation>
    </message>
    <message>
        <source>Text File Options</source>
        <translation>Optionen der Textdatei</translation>
    </message>
    <message>
        <source>Column Delimiter</source>
        <translation>Spaltentrennzeichen</translation>
    </message>
    <message>
        <source># of top &amp;rows to skip</source>
        <translation>Anzahl der zu überspringenden &amp;Zeilen oben</translation>
    </message>
    <message>
        <source>&amp;First row holds the field names</source>
        <translation>Erste Zeile enthält die &amp;Feldnamen</translation>
    </message>
</context>
<context>
    <name>Thousands separator</name>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
</context>
</TS>
