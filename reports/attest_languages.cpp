/*
 * Holds the attestation's data per language (code, character set and three footnote sentences) and
 * converts the selected languages between a bit set and a 32-bit mask. One number from 0 to 21
 * ties this together: it is the bit position in the mask and the index into each table, so a
 * language cannot be moved in one place alone. The lookups check the index before they read and
 * answer an unknown language with an empty code, character set 0 or a bare footnote marker. The
 * Turkish web note is the English sentence.
 */
#include "reports/attest_languages.h"
#include "reports/report_data.h"
#include "startup/languages.h"

namespace qelm {

namespace {

// Code is what AttestLanguageCode returns and AttestLanguageName looks up; Charset goes out
// unchanged through AttestLanguageCharset.
struct TLanguageInfo {
    const char* Code;
    int Charset;
};

// The position of a row is its language number: row 8 is "lv", which is AttestLatvian, and row 17
// is "hu", which is AttestHungarian. The array has a fixed bound, so a row too many fails to
// compile, but a row too few compiles and leaves a null Code at the end, from which no std::string
// may be built.
constexpr TLanguageInfo LanguageInfos[AttestLanguageCount] = {
    {"de", 0},   {"en", 0},   {"fr", 0},   {"it", 0},   {"es", 0},   {"sv", 0},   {"fi", 0},   {"et", 186},
    {"lv", 186}, {"lt", 186}, {"da", 0},   {"nl", 0},   {"pt", 0},   {"pl", 238}, {"cs", 238}, {"sk", 238},
    {"sl", 238}, {"hu", 238}, {"ro", 238}, {"bg", 204}, {"el", 161}, {"tr", 0},
};

using TSentences = const char* const[AttestLanguageCount];

// The web address ends the sentence everywhere but in Hungarian.
constexpr TSentences WebNotes = {
    "Eine elektronische und druckfähige Fassung dieses Formblattes ist verfügbar unter der "
    "Internetadresse http://ec.europa.eu",                                                           // de
    "This form is available in an electronic and printable version on the Internet at ec.europa.eu", // en
    "Ce formulaire est disponible sous forme électronique et imprimable à l’adresse internet "
    "suivante: ec.europa.eu", // fr
    "Il presente modulo è disponibile in versione elettronica e stampabile al seguente indirizzo "
    "internet: ec.europa.eu", // it
    "Este formulario está disponible en versión electrónica e imprimible en la siguiente dirección "
    "de internet: ec.europa.eu",                                                           // es
    "Formuläret finns i elektronisk och utskrivbar form på internetadressen ec.europa.eu", // sv
    "Tämä lomake on saatavilla sähköisenä ja tulostettavana versiona Internet-osoitteessa "
    "ec.europa.eu", // fi
    "Käesolev vorm on elektroonilisel ja väljatrükitaval kujul kättesaadav Internetis aadressil "
    "ec.europa.eu",                                                                            // et
    "Šī veidlapa elektroniskā un izdrukājamā formā ir pieejama internetā: ec.europa.eu",       // lv
    "Ši forma elektronine ir spausdinama versija skelbiama interneto svetainėje ec.europa.eu", // lt
    "Denne formular findes i elektronisk og udskrivbar form på internetadressen ec.europa.eu", // da
    "Dit formulier is in elektronische en afdrukbare vorm beschikbaar op het internetadres "
    "ec.europa.eu", // nl
    "O presente formulário está disponível em versão electrónica e imprimível no seguinte endereço "
    "da internet: ec.europa.eu", // pt
    "Niniejszy formularz jest dostępny w wersji elektronicznej i do wydruku w internecie pod adresem "
    "ec.europa.eu", // pl
    "Tento formulář je k dispozici v elektronické podobě vhodné k tisku na internetové adrese "
    "ec.europa.eu", // cs
    "Tento formulár je dostupný v elektronickej verzii vhodnej na tlač na internetovej adrese "
    "ec.europa.eu", // sk
    "Ta obrazec je na voljo v elektronski obliki, primerni za tiskanje, na spletnem naslovu "
    "ec.europa.eu", // sl
    "Ez a nyomtatvány elektronikus és nyomtatható formában az ec.europa.eu internetes oldalon érhető "
    "el.", // hu
    "Acest formular este disponibil în format electronic şi tipăribil pe internet la adresa "
    "ec.europa.eu", // ro
    "Този формуляр е на разположение в електронен вид и за разпечатване в интернет на адрес "
    "ec.europa.eu", // bg
    "Το παρόν έντυπο διατίθεται σε ηλεκτρονική και εκτυπώσιμη μορφή στο Διαδίκτυο στη διεύθυνση "
    "ec.europa.eu",                                                                                  // el
    "This form is available in an electronic and printable version on the Internet at ec.europa.eu", // tr
};

// Adjacent literals join into one sentence, and the comma alone separates the languages. A comma
// lost at the end of an entry would merge two languages, move the later ones down by one index and
// leave the last entry null, all without a compile error. The language codes at the entry ends
// help to check the order.
constexpr TSentences AetrTitles = {
    "Europäisches Übereinkommen über die Arbeit des im internationalen Straßenverkehr beschäftigen "
    "Fahrpersonals", // de
    "European Agreement concerning the Work of Crews of Vehicles engaged in International Road "
    "Transport", // en
    "Accord européen relatif au travail des équipages des véhicules effectuant des transports "
    "internationaux par route", // fr
    "Accordo europeo relativo alle prestazioni lavorative degli equipaggi dei veicoli addetti ai "
    "trasporti internazionali su strada", // it
    "Acuerdo europeo sobre el trabajo de las tripulaciones de los vehículos que efectúan transportes "
    "internacionales por carretera",                                                              // es
    "Europeisk överenskommelse om arbetet för besättningar på fordon i internationell vägtrafik", // sv
    "Kansainvälisiä tiekuljetuksia suorittavien ajoneuvojen miehistöjen työtä koskeva eurooppalainen "
    "sopimus",                                                                                 // fi
    "Rahvusvahelisi autovedusid teostavate sõidukite meeskondade töö Euroopa kokkulepe",       // et
    "Eiropas nolīgums par transportlīdzekļu apkalpes darbu starptautiskajos autopārvadājumos", // lv
    "Europos susitarimas dėl tarptautinius kelių vežimus atliekančių transporto priemonių įgulų "
    "darbo", // lt
    "Den europæiske overenskomst om arbejdsvilkår for besætninger på køretøjer i international "
    "vejtransport", // da
    "Europese Overeenkomst nopens de arbeid van bemanningen van motorrijtuigen in het internationale "
    "vervoer over de weg", // nl
    "Acordo Europeu relativo ao Trabalho das Tripulações dos Veículos que efectuam Transportes "
    "Internacionais Rodoviários",                                                                   // pt
    "Umowa europejska dotycząca pracy załóg pojazdów wykonujących międzynarodowe przewozy drogowe", // pl
    "Evropská dohoda o práci osádek vozidel v mezinárodní silniční dopravě",                        // cs
    "Európska dohoda o práci osádok vozidiel v medzinárodnej cestnej doprave",                      // sk
    "Evropski sporazum o delu posadk vozil v mednarodnem cestnem prevozu",                          // sl
    "A nemzetközi közúti fuvarozást végző járművek személyzetének munkájára vonatkozó európai "
    "megállapodás", // hu
    "Acordul european privind activitatea echipajelor vehiculelor care efectuează transporturi "
    "rutiere internaţionale", // ro
    "Европейска спогодба за работата на екипажите на превозните средства, извършващи международни "
    "автомобилни превози", // bg
    "Ευρωπαϊκή Συμφωνία σχετικά με την εργασία των πληρωμάτων των οχημάτων που εκτελούν διεθνείς "
    "οδικές μεταφορές", // el
    "ULUSLARARASI KARAYOLU TAŞIMACILIĞINDA ÇALIŞAN ARAÇ PERSONELİNİN ÇALIŞMALARINA İLİŞKİN AVRUPA "
    "ANLAŞMASI", // tr
};

// Same order as LanguageInfos, with one literal per language. The marker is not part of the
// sentence; AttestChooseOneText puts it in front.
constexpr TSentences ChooseOneSentences = {
    "Nur ein Kästchen ankreuzen",               // de
    "Choose only one box.",                     // en
    "Ne cocher qu’une seule case.",             // fr
    "Barrare solo una delle caselle.",          // it
    "Márquese solo una casilla.",               // es
    "Kryssa endast i ett alternativ.",          // sv
    "Vain yksi kohta valitaan.",                // fi
    "Teha rist ainult ühte kasti.",             // et
    "Atzīmēt tikai vienu lauciņu.",             // lv
    "Pažymėti tik vieną langelį.",              // lt
    "Afkryds kun én rubrik.",                   // da
    "Gelieve slechts één vakje te selecteren.", // nl
    "Escolha apenas uma casa.",                 // pt
    "Można wybrać tylko jedną z rubryk.",       // pl
    "Vyberte pouze jednu možnost.",             // cs
    "Zaškrtnite iba jednu možnosť.",            // sk
    "Izbrati le en kvadratek.",                 // sl
    "Csak az egyik választható.",               // hu
    "Se alege o singură casetă.",               // ro
    "Да се отбележи само една клетка.",         // bg
    "Επιλέγετε ένα μόνον τετραγωνίδιο.",        // el
    "Sadece bir kutu seçiniz.",                 // tr
};

// The lowest 22 bits set: (1 << 22) - 1 = 0x3FFFFF. The shift needs a language count below 32, the
// width of the unsigned value; a 32nd language would call for a wider type here and in the mask
// functions.
constexpr std::uint32_t AllLanguagesMask = (1u << AttestLanguageCount) - 1;

// Builds one footnote. The remainder drops the top bit of the language byte, so 145 reads as 17,
// Hungarian, while 22 and 150 both end at index 22 and give the marker alone. Taking the table by
// reference keeps its length in the type, so a table of another length is refused at compile time.
std::string MarkedSentence(const char* marker, TSentences& sentences, std::uint8_t language) {
    const int index = language % 128;
    return std::string(marker) + (index < AttestLanguageCount ? sentences[index] : "");
}

} // namespace

// German and Latvian together give 1 + 256 = 257. The set has 22 bits and an unsigned long at
// least 32, so to_ulong cannot throw an overflow here.
std::uint32_t LanguageMaskOf(const AttestLanguageSet& languages) {
    return static_cast<std::uint32_t>(languages.to_ulong()) & AllLanguagesMask;
}

// The inverse of LanguageMaskOf for the low 22 bits: 257 gives German and Latvian again, and
// 0xFFFFFFFF gives the full set of 22 instead of an error.
AttestLanguageSet LanguageSetOf(std::uint32_t mask) {
    return AttestLanguageSet(mask & AllLanguagesMask);
}

// Languages is the job's own selection here, the member and not the language library that
// AttestLanguageName asks.
std::uint32_t TReportData::GetLanguageMask() const {
    return LanguageMaskOf(Languages);
}

// Replaces the whole selection rather than adding to it: a mask of 0 leaves no language selected.
void TReportData::SetLanguageMask(std::uint32_t mask) {
    Languages = LanguageSetOf(mask);
}

// The type is unsigned, so the upper bound is the one check needed. Unlike the footnotes, this
// does not fold the top bit away: 128 gives an empty code, where MarkedSentence would take it as
// German.
std::string AttestLanguageCode(AttestLanguage language) {
    return language < AttestLanguageCount ? LanguageInfos[language].Code : "";
}

// 0 is also the value of the Western languages, so the result does not tell an unknown language
// from a known one.
int AttestLanguageCharset(AttestLanguage language) {
    return language < AttestLanguageCount ? LanguageInfos[language].Charset : 0;
}

// In this free function Languages is the program's language library, which may be null; the code
// then stands in for the name. A language outside the table passes an empty code on.
std::string AttestLanguageName(AttestLanguage language) {
    const std::string code = AttestLanguageCode(language);
    return Languages ? Languages->LanguageName(code) : code;
}

// The note's marker is fixed here and not in the table, so a reference to it in the form has to
// use the same sign.
std::string AttestWebNoteText(std::uint8_t language) {
    return MarkedSentence("(¹) ", WebNotes, language);
}

// Language 0 gives "(²) " followed by the German title of the agreement.
std::string AttestAetrTitleText(std::uint8_t language) {
    return MarkedSentence("(²) ", AetrTitles, language);
}

// Takes the raw language byte like the other two footnotes; the range check and the dropping of
// the top bit happen in MarkedSentence.
std::string AttestChooseOneText(std::uint8_t language) {
    return MarkedSentence("(*) ", ChooseOneSentences, language);
}

} // namespace qelm
