/*
 * Keeps the wording of the current attestation layout as one constant table of UTF-8 strings and
 * hands out single entries through a lookup. The row number is the TAttActText value and the
 * column number the language, so the rows must follow the order of that enum and the columns the
 * order of the language numbers. Sentences too long for a printed line are split over neighbouring
 * rows, each language breaking where it suits; an empty entry means that the language needs no
 * text there. Neighbouring literals join, so a lost comma merges two languages and shifts those
 * after it.
 */
#include "reports/attest_form_texts.h"

namespace qelm {

namespace {

// Columns: de en fr it es sv fi et lv lt da nl pt pl cs sk sl hu ro bg el tr.
constexpr const char* FormTexts[aftCount][AttestLanguageCount] = {
    // Title
    {
        " BESCHEINIGUNG VON TÄTIGKEITEN",           // de
        " ATTESTATION OF ACTIVITIES",               // en
        " ATTESTATION D’ACTIVITÉS",                 // fr
        " ATTESTAZIONE DI ATTIVITÀ",                // it
        " CERTIFICACIÓN DE ACTIVIDADES",            // es
        " INTYG OM AKTIVITETER",                    // sv
        " TODISTUS TOIMINNASTA",                    // fi
        " TÕEND TEGEVUSE KOHTA",                    // et
        " DARBĪBU APLIECINĀJUMS",                   // lv
        " VEIKLOS PATVIRTINIMAS",                   // lt
        " AKTIVITETSERKLÆRING",                     // da
        " VERKLARING VAN ACTIVITEITEN",             // nl
        " DECLARAÇÃO DE ACTIVIDADE",                // pt
        " ZAŚWIADCZENIE O DZIAŁALNOŚCI",            // pl
        " POTVRZENÍ O ČINNOSTECH",                  // cs
        " POTVRDENIE ČINNOSTÍ",                     // sk
        " POTRDILO O DEJAVNOSTIH",                  // sl
        " TEVÉKENYSÉGEK IGAZOLÁSA",                 // hu
        " CERTIFICAT DE DESFĂŞURARE A ACTIVITĂŢII", // ro
        " УДОСТОВЕРЕНИЕ ЗА ДЕЙНОСТИ",               // bg
        " ΒΕΒΑΙΩΣΗ ΔΡΑΣΤΗΡΙΟΤΗΤΩΝ",                 // el
        " ETKİNLİK BELGESİ",                        // tr
    },
    // Regulation
    {
        "VERORDNUNG (EG) NR. 561/2006 ODER AETR",                 // de
        "REGULATION (EC) No 561/2006 OR AETR",                    // en
        "RÈGLEMENT (CE) No 561/2006 OU AETR",                     // fr
        "REGOLAMENTO (CE) N. 561/2006 O AETS",                    // it
        "REGLAMENTO (CE) Nº 561/2006 O AETR",                     // es
        "SOM OMFATTAS AV FÖRORDNING (EG) nr 561/2006 ELLER AETR", // sv
        "ASETUKSEN (EY) N:o 561/2006 TAI AETR-SOPIMUKSEN",        // fi
        "MÄÄRUS (EÜ) nr 561/2006 VÕI AETR",                       // et
        "REGULA (EK) NR. 561/2006 VAI AETR",                      // lv
        "REGLAMENTÀ (EB) Nr. 561/2006 ARBA AETR",                 // lt
        "FORORDNING (EF) NR. 561/2006 ELLER AETR",                // da
        "VERORDENING (EG) NR. 561/2006 OF DE AETR",               // nl
        "REGULAMENTO (CE) N.° 561/2006 OU AETR",                  // pt
        "ROZPORZĄDZENIE (WE) NR 561/2006 LUB AETR",               // pl
        "NAŘÍZENÍ (ES) č. 561/2006 NEBO AETR",                    // cs
        "NARIADENIE (ES) č. 561/2006 ALEBO AETR",                 // sk
        "UREDBA (ES) št. 561/2006 ALI AETR",                      // sl
        "AZ 561/2006/EK RENDELET VAGY AZ AETR-MEGÁLLAPODÁS",      // hu
        "REGULAMENTUL (CE) NR. 561/2006 SAU AETR",                // ro
        "РЕГЛАМЕНТ (ЕО) № 561/2006 ИЛИ AETR",                     // bg
        "ΚΑΝΟΝΙΣΜΟΣ (ΕΚ) αριθ. 561/2006 Ή ΣΥΜΦΩΝΙΑ AETR",         // el
        "(EC) NO 561/2006 YÖNETMELİĞİ VEYA AETR (²) ‘YE GÖRE",    // tr
    },
    // FillIn
    {
        "Vor jeder Fahrt maschinenschriftlich auszufüllen und zu unterschreiben.",      // de
        "To be filled in by typing and signed before a journey.",                       // en
        "À remplir en dactylographie et à signer avant le voyage.",                     // fr
        "Da compilare a macchina e firmare prima di ogni viaggio.",                     // it
        "Debe rellenarse a máquina y firmarse antes de iniciar el viaje.",              // es
        "Fylls i maskinellt och undertecknas före resan.",                              // sv
        "Täytettävä koneella ja allekirjoitettava ennen matkaa.",                       // fi
        "Täidetakse masinakirjas ja allkirjastatakse enne sõitu.",                      // et
        "Aizpilda ar rakstāmmašīnu vai datoru un paraksta pirms brauciena.",            // lv
        "Užpildoma spausdinimo mašinėle arba kompiuteriu ir pasirašoma prieš kelionę.", // lt
        "Udfyldes på maskine og underskrives før turen.",                               // da
        "Vóór de rit machinaal in te vullen en te ondertekenen.",                       // nl
        "A preencher de forma dactilografada e a assinar antes da viagem.",             // pt
        "Wypełnić maszynowo i podpisać przed rozpoczęciem podróży.",                    // pl
        "Vyplňuje se strojem a podepisuje před cestou.",                                // cs
        "Vyplní sa strojom a podpíše pred cestou.",                                     // sk
        "Izpolniti s pisalnim strojem ali računalnikom in podpisati pred potovanjem.",  // sl
        "Géppel kitöltendő és az utazás előtt aláírandó.",                              // hu
        "A se completa prin dactilografiere şi a se semna înainte de călătorie.",       // ro
        "Попълва се на машина и се подписва преди пътуване.",                           // bg
        "Να συμπληρωθεί δακτυλογραφημένο και να υπογραφεί πριν από το ταξίδι.",         // el
        "Yolculuktan önce daktiloyla doldurulmalı ve imzalanmalıdır.",                  // tr
    },
    // Keep
    {
        "Zusammen mit den Original-Kontrollgeräteaufzeichnungen aufzubewahren.",                  // de
        "To be kept with the original tachograph records wherever they are required to be kept.", // en
        "À conserver avec les enregistrements originaux de l’appareil de contrôle lorsque ceux-ci doivent "
        "être conservés.", // fr
        "Da conservare con le registrazioni originali dell’apparecchio di controllo, ove ne sia prescritta "
        "la conservazione.", // it
        "Debe conservarse junto con los registros originales del aparato de control cuando deban "
        "conservarse.",                                                                                 // es
        "Förvaras tillsammans med färdskrivarens originaldiagram när dessa ska förvaras.",              // sv
        "Säilytettävä ajopiirturin alkuperäisten tallenteiden kanssa silloin, kun ne on säilytettävä.", // fi
        "Hoitakse koos sõidumeerikust saadud originaalandmetega, kui neid tuleb säilitada.",            // et
        "Glabā kopā ar oriģinālajiem tahogrāfa ierakstiem, ja tie ir jāglabā.",                         // lv
        "Saugoma kartu su originaliais tachografo įrašais, kai juos privaloma saugoti.",                // lt
        "Opbevares sammen med de originale takografoptegnelser, hvis disse skal opbevares.",            // da
        "Te bewaren bij de originele tachograafregistraties wanneer deze moeten worden bewaard.",       // nl
        "A conservar com os registos originais do aparelho de controlo, sempre que estes devam ser "
        "conservados.", // pt
        "Przechowywać wraz z oryginalnymi zapisami urządzenia rejestrującego, jeżeli wymagane jest ich "
        "przechowywanie.",                                                                     // pl
        "Uchovává se spolu s originálními záznamy z tachografu, pokud je třeba je uchovávat.", // cs
        "Uchováva sa spolu s originálnymi záznamami z tachografu, ak sa musia uchovávať.",     // sk
        "Hraniti skupaj z izvirnimi zapisi tahografa, kadar jih je treba hraniti.",            // sl
        "Az eredeti menetíró készülék adatrögzítéseivel együtt megőrzendő, amennyiben azokat meg kell "
        "őrizni.", // hu
        "A se păstra împreună cu înregistrările originale ale tahografului, în cazul în care acestea trebuie "
        "păstrate.",                                                                                  // ro
        "Съхранява се заедно с оригиналните записи от тахографа, когато те трябва да се съхраняват.", // bg
        "Να φυλάσσεται μαζί με τις πρωτότυπες καταγραφές του ταχογράφου, όταν απαιτείται η φύλαξή τους.", // el
        "Saklanması gereken her yerde orijinal takograf kayıtlarıyla birlikte saklanmalıdır.", // tr
    },
    // FalseAttestation
    {
        "Falsche Bescheinigungen stellen einen Verstoß gegen geltendes Recht dar.", // de
        "False attestations constitute an infringement.",                           // en
        "Les fausses attestations constituent une infraction.",                     // fr
        "Le false attestazioni costituiscono un’infrazione.",                       // it
        "La falsificación de las certificaciones constituye una infracción.",       // es
        "Falska intyg utgör en överträdelse.",                                      // sv
        "Väärän todistuksen antaminen on rikkomus.",                                // fi
        "Valeandmetega tõend on rikkumine.",                                        // et
        "Nepatiesi apliecinājumi ir pārkāpums.",                                    // lv
        "Melagingi patvirtinimai yra pažeidimas.",                                  // lt
        "Falske erklæringer udgør en overtrædelse.",                                // da
        "Valse verklaringen vormen een overtreding.",                               // nl
        "As declarações falsas constituem uma infracção.",                          // pt
        "Fałszywe zaświadczenia stanowią naruszenie przepisów.",                    // pl
        "Nepravdivá potvrzení jsou porušením předpisů.",                            // cs
        "Nepravdivé potvrdenia predstavujú porušenie predpisov.",                   // sk
        "Lažna potrdila so kršitev.",                                               // sl
        "A hamis igazolás jogsértésnek minősül.",                                   // hu
        "Certificatele false constituie o încălcare a legii.",                      // ro
        "Неверните удостоверения представляват нарушение.",                         // bg
        "Οι ψευδείς βεβαιώσεις αποτελούν παράβαση.",                                // el
        "Sahte belgeler ihlal teşkil eder.",                                        // tr
    },
    // UndertakingPart
    {
        "Vom Unternehmen auszufüllender Teil",              // de
        "Part to be filled by the undertaking",             // en
        "Partie à remplir par l’entreprise",                // fr
        "Parte da compilare a cura dell’impresa",           // it
        "Parte que debe rellenar la empresa",               // es
        "Fylls i av företaget",                             // sv
        "Yrityksen täytettävä osa",                         // fi
        "Täidab ettevõtja",                                 // et
        "Aizpilda uzņēmums",                                // lv
        "Pildo įmonė",                                      // lt
        "Udfyldes af virksomheden",                         // da
        "In te vullen door de onderneming",                 // nl
        "Parte a preencher pela empresa",                   // pt
        "Część wypełniana przez przedsiębiorstwo",          // pl
        "Vyplní podnik",                                    // cs
        "Časť, ktorú vyplní podnik",                        // sk
        "Izpolni podjetje",                                 // sl
        "A vállalkozás által kitöltendő rész",              // hu
        "Parte care se completează de către întreprindere", // ro
        "Попълва се от предприятието",                      // bg
        "Μέρος που συμπληρώνει η επιχείρηση",               // el
        "Şirket tarafından doldurulacak kısım",             // tr
    },
    // CompanyName
    {
        "Name des Unternehmens",         // de
        "Name of the undertaking",       // en
        "Nom de l’entreprise",           // fr
        "Nome dell’impresa",             // it
        "Nombre de la empresa",          // es
        "Företagets namn",               // sv
        "Yrityksen nimi",                // fi
        "Ettevõtja nimi",                // et
        "Uzņēmuma nosaukums",            // lv
        "Įmonės pavadinimas",            // lt
        "Virksomhedens navn",            // da
        "Naam van de onderneming",       // nl
        "Nome da empresa",               // pt
        "Nazwa przedsiębiorstwa",        // pl
        "Název podniku",                 // cs
        "Názov podniku",                 // sk
        "Ime podjetja",                  // sl
        "A vállalkozás neve",            // hu
        "Denumirea întreprinderii",      // ro
        "Наименование на предприятието", // bg
        "Επωνυμία της επιχείρησης",      // el
        "Şirketin adı",                  // tr
    },
    // Address
    {
        "Straße, Hausnr., Postleitzahl, Ort, Land",     // de
        "Street address, postal code, city, country",   // en
        "Adresse, code postal, ville, pays",            // fr
        "Indirizzo, codice postale, città, paese",      // it
        "Dirección, código postal, ciudad, país",       // es
        "Gatuadress, postnummer, ort, land",            // sv
        "Katuosoite, postinumero, kaupunki, maa",       // fi
        "Tänav, postiindeks, linn, riik",               // et
        "Adrese, pasta indekss, pilsēta, valsts",       // lv
        "Adresas, pašto kodas, miestas, šalis",         // lt
        "Adresse, postnummer, by, land",                // da
        "Adres, postcode, plaats, land",                // nl
        "Endereço, código postal, localidade, país",    // pt
        "Adres, kod pocztowy, miejscowość, państwo",    // pl
        "Ulice, poštovní směrovací číslo, město, země", // cs
        "Ulica, poštové smerovacie číslo, mesto, štát", // sk
        "Naslov, poštna številka, kraj, država",        // sl
        "Cím, irányítószám, település, ország",         // hu
        "Adresa, codul poştal, oraşul, ţara",           // ro
        "Адрес, пощенски код, град, държава",           // bg
        "Οδός, ταχυδρομικός κώδικας, πόλη, χώρα",       // el
        "Adres, posta kodu, şehir, ülke",               // tr
    },
    // Phone
    {
        "Telefon-Nr. (mit internationaler Vorwahl)",                   // de
        "Telephone number (including international prefix)",           // en
        "Numéro de téléphone (y compris le préfixe international)",    // fr
        "Numero di telefono (compreso il prefisso internazionale)",    // it
        "Número de teléfono (con prefijo internacional)",              // es
        "Telefonnummer (inklusive landsnummer)",                       // sv
        "Puhelinnumero (kansainvälinen suuntanumero mukaan luettuna)", // fi
        "Telefoninumber (koos rahvusvahelise suunakoodiga)",           // et
        "Tālruņa numurs (ar starptautisko kodu)",                      // lv
        "Telefono numeris (įskaitant tarptautinį kodą)",               // lt
        "Telefonnummer (inkl. internationalt præfiks)",                // da
        "Telefoonnummer (met internationaal kengetal)",                // nl
        "Número de telefone (incluindo o indicativo internacional)",   // pt
        "Numer telefonu (z prefiksem międzynarodowym)",                // pl
        "Telefonní číslo (včetně mezinárodní předvolby)",              // cs
        "Telefónne číslo (vrátane medzinárodnej predvoľby)",           // sk
        "Telefonska številka (vključno z mednarodno klicno kodo)",     // sl
        "Telefonszám (a nemzetközi előhívószámmal)",                   // hu
        "Număr de telefon (inclusiv prefixul internaţional)",          // ro
        "Телефонен номер (включително международния код)",             // bg
        "Αριθμός τηλεφώνου (με το διεθνές πρόθεμα)",                   // el
        "Telefon numarası (uluslararası kod dahil)",                   // tr
    },
    // Fax
    {
        "Fax-Nr. (mit internationaler Vorwahl)",                      // de
        "Fax number (including international prefix)",                // en
        "Numéro de télécopieur (y compris le préfixe international)", // fr
        "Numero di fax (compreso il prefisso internazionale)",        // it
        "Número de fax (con prefijo internacional)",                  // es
        "Faxnummer (inklusive landsnummer)",                          // sv
        "Faksinumero (kansainvälinen suuntanumero mukaan luettuna)",  // fi
        "Faksinumber (koos rahvusvahelise suunakoodiga)",             // et
        "Faksa numurs (ar starptautisko kodu)",                       // lv
        "Fakso numeris (įskaitant tarptautinį kodą)",                 // lt
        "Faxnummer (inkl. internationalt præfiks)",                   // da
        "Faxnummer (met internationaal kengetal)",                    // nl
        "Número de fax (incluindo o indicativo internacional)",       // pt
        "Numer faksu (z prefiksem międzynarodowym)",                  // pl
        "Číslo faxu (včetně mezinárodní předvolby)",                  // cs
        "Faxové číslo (vrátane medzinárodnej predvoľby)",             // sk
        "Številka telefaksa (vključno z mednarodno klicno kodo)",     // sl
        "Faxszám (a nemzetközi előhívószámmal)",                      // hu
        "Număr de fax (inclusiv prefixul internaţional)",             // ro
        "Номер на факс (включително международния код)",              // bg
        "Αριθμός φαξ (με το διεθνές πρόθεμα)",                        // el
        "Faks numarası (uluslararası kod dahil)",                     // tr
    },
    // Email
    {
        "E-Mail-Adresse",                      // de
        "E-mail address",                      // en
        "Adresse électronique",                // fr
        "Indirizzo di posta elettronica",      // it
        "Dirección de correo electrónico",     // es
        "E-postadress",                        // sv
        "Sähköpostiosoite",                    // fi
        "E-posti aadress",                     // et
        "E-pasta adrese",                      // lv
        "E. pašto adresas",                    // lt
        "E-mail-adresse",                      // da
        "E-mailadres",                         // nl
        "Endereço de correio electrónico",     // pt
        "Adres e-mail",                        // pl
        "E-mailová adresa",                    // cs
        "E-mailová adresa",                    // sk
        "E-naslov",                            // sl
        "E-mail cím",                          // hu
        "Adresa de e-mail",                    // ro
        "Адрес на електронна поща",            // bg
        "Διεύθυνση ηλεκτρονικού ταχυδρομείου", // el
        "E-posta adresi",                      // tr
    },
    // Undersigned
    {
        "Ich, der/die Unterzeichnete",  // de
        "I, the undersigned",           // en
        "Je soussigné(e)",              // fr
        "Il/La sottoscritto/a",         // it
        "El/La abajo firmante",         // es
        "Undertecknad",                 // sv
        "Allekirjoittanut",             // fi
        "Mina, allakirjutanu",          // et
        "Es, apakšā parakstījies",      // lv
        "Aš, toliau pasirašęs (-iusi)", // lt
        "Undertegnede",                 // da
        "Ondergetekende",               // nl
        "Eu, abaixo assinado(a)",       // pt
        "Ja, niżej podpisany(-a)",      // pl
        "Já, níže podepsaný/á",         // cs
        "Ja, dolu podpísaný/á",         // sk
        "Spodaj podpisani/-a",          // sl
        "Alulírott",                    // hu
        "Subsemnatul/Subsemnata",       // ro
        "Долуподписаният/ата",          // bg
        "Ο/Η υπογράφων/-ουσα",          // el
        "Ben, aşağıda imzası bulunan",  // tr
    },
    // NameAndFirstName
    {
        "Name und Vorname",         // de
        "Name and first name",      // en
        "Nom et prénom",            // fr
        "Cognome e nome",           // it
        "Apellidos y nombre",       // es
        "Efternamn och förnamn",    // sv
        "Sukunimi ja etunimi",      // fi
        "Perekonnanimi ja eesnimi", // et
        "Uzvārds un vārds",         // lv
        "Pavardė ir vardas",        // lt
        "Efternavn og fornavn",     // da
        "Naam en voornaam",         // nl
        "Apelido e nome próprio",   // pt
        "Nazwisko i imię",          // pl
        "Příjmení a jméno",         // cs
        "Priezvisko a meno",        // sk
        "Priimek in ime",           // sl
        "Családi és utónév",        // hu
        "Numele şi prenumele",      // ro
        "Фамилия и собствено име",  // bg
        "Επώνυμο και όνομα",        // el
        "Soyadı ve adı",            // tr
    },
    // Position
    {
        "Position im Unternehmen",             // de
        "Position in the undertaking",         // en
        "Fonction dans l’entreprise",          // fr
        "Posizione nell’impresa",              // it
        "Cargo en la empresa",                 // es
        "Befattning i företaget",              // sv
        "Asema yrityksessä",                   // fi
        "Ametikoht ettevõttes",                // et
        "Amats uzņēmumā",                      // lv
        "Pareigos įmonėje",                    // lt
        "Stilling i virksomheden",             // da
        "Functie in de onderneming",           // nl
        "Função na empresa",                   // pt
        "Stanowisko w przedsiębiorstwie",      // pl
        "Funkce v podniku",                    // cs
        "Funkcia v podniku",                   // sk
        "Položaj v podjetju",                  // sl
        "A vállalkozásnál betöltött munkakör", // hu
        "Funcţia în cadrul întreprinderii",    // ro
        "Длъжност в предприятието",            // bg
        "Θέση στην επιχείρηση",                // el
        "Şirketteki görevi",                   // tr
    },
    // DeclareDriver
    {
        "erkläre, dass der Fahrer/die Fahrerin",    // de
        "declare that the driver",                  // en
        "déclare que le conducteur/la conductrice", // fr
        "dichiara che il conducente",               // it
        "declara que el conductor",                 // es
        "intygar att föraren",                      // sv
        "vakuuttaa, että kuljettaja",               // fi
        "kinnitan, et juht",                        // et
        "apliecinu, ka transportlīdzekļa vadītājs", // lv
        "patvirtinu, kad vairuotojas",              // lt
        "erklærer, at føreren",                     // da
        "verklaart dat de bestuurder",              // nl
        "declaro que o condutor",                   // pt
        "oświadczam, że kierowca",                  // pl
        "prohlašuji, že řidič",                     // cs
        "vyhlasujem, že vodič",                     // sk
        "izjavljam, da je voznik",                  // sl
        "kijelentem, hogy a járművezető",           // hu
        "declar că şoferul",                        // ro
        "декларирам, че водачът",                   // bg
        "δηλώνω ότι ο οδηγός",                      // el
        "aşağıdaki sürücünün",                      // tr
    },
    // BirthDate
    {
        "Geburtsdatum (Tag/Monat/Jahr)",          // de
        "Date of birth (day/month/year)",         // en
        "Date de naissance (jour/mois/année)",    // fr
        "Data di nascita (giorno/mese/anno)",     // it
        "Fecha de nacimiento (día/mes/año)",      // es
        "Födelsedatum (dag/månad/år)",            // sv
        "Syntymäaika (päivä/kuukausi/vuosi)",     // fi
        "Sünniaeg (päev/kuu/aasta)",              // et
        "Dzimšanas datums (diena/mēnesis/gads)",  // lv
        "Gimimo data (diena/mėnuo/metai)",        // lt
        "Fødselsdato (dag/måned/år)",             // da
        "Geboortedatum (dag/maand/jaar)",         // nl
        "Data de nascimento (dia/mês/ano)",       // pt
        "Data urodzenia (dzień/miesiąc/rok)",     // pl
        "Datum narození (den/měsíc/rok)",         // cs
        "Dátum narodenia (deň/mesiac/rok)",       // sk
        "Datum rojstva (dan/mesec/leto)",         // sl
        "Születési idő (nap/hónap/év)",           // hu
        "Data naşterii (zi/lună/an)",             // ro
        "Дата на раждане (ден/месец/година)",     // bg
        "Ημερομηνία γέννησης (ημέρα/μήνας/έτος)", // el
        "Doğum tarihi (gün/ay/yıl)",              // tr
    },
    // Licence
    {
        "Nummer des Führerscheins, des Personalausweises oder des Reisepasses",         // de
        "Driving licence or identity card or passport number",                          // en
        "Numéro du permis de conduire, de la carte d’identité ou du passeport",         // fr
        "Numero della patente di guida o della carta d’identità o del passaporto",      // it
        "Número del permiso de conducción, del documento de identidad o del pasaporte", // es
        "Körkortsnummer, id-kortsnummer eller passnummer",                              // sv
        "Ajokortin, henkilökortin tai passin numero",                                   // fi
        "Juhiloa, isikutunnistuse või passi number",                                    // et
        "Vadītāja apliecības, personas apliecības vai pases numurs",                    // lv
        "Vairuotojo pažymėjimo, asmens tapatybės kortelės arba paso numeris",           // lt
        "Kørekortnummer, identitetskortnummer eller pasnummer",                         // da
        "Nummer van het rijbewijs, de identiteitskaart of het paspoort",                // nl
        "Número da carta de condução, do bilhete de identidade ou do passaporte",       // pt
        "Numer prawa jazdy, dowodu osobistego lub paszportu",                           // pl
        "Číslo řidičského průkazu, občanského průkazu nebo cestovního pasu",            // cs
        "Číslo vodičského preukazu, občianskeho preukazu alebo cestovného pasu",        // sk
        "Številka vozniškega dovoljenja, osebne izkaznice ali potnega lista",           // sl
        "A vezetői engedély, a személyazonosító igazolvány vagy az útlevél száma",      // hu
        "Numărul permisului de conducere, al cărţii de identitate sau al paşaportului", // ro
        "Номер на свидетелството за управление, на личната карта или на паспорта",      // bg
        "Αριθμός άδειας οδήγησης ή δελτίου ταυτότητας ή διαβατηρίου",                   // el
        "Sürücü belgesi veya kimlik kartı veya pasaport numarası",                      // tr
    },
    // LicenceWord
    {
        "Führerschein",                   // de
        "Driving license",                // en
        "Permis de conduire",             // fr
        "Patente di guida",               // it
        "Permiso de cond.",               // es
        "Körkortsnummer",                 // sv
        "Ajokortin numero",               // fi
        "Juhiloa number",                 // et
        "Vadītāja apliecības",            // lv
        "Vairuotojo pažym.",              // lt
        "Kørekortnummer",                 // da
        "Rijbewijs",                      // nl
        "Carta de condução",              // pt
        "Prawa jazdy",                    // pl
        "Číslo řidičského průkazu",       // cs
        "Číslo vodičského preukazu",      // sk
        "Številka vozniškega dovoljenja", // sl
        "Vezetői engedély",               // hu
        "Permis de conducere",            // ro
        "",                               // bg
        "Αριθμός άδειας οδήγησης",        // el
        "Driving license",                // tr
    },
    // EntryDate
    {
        "der/die im Unternehmen tätig ist seit (Tag/Monat/Jahr)",                     // de
        "who has started to work at the undertaking on (day/month/year)",             // en
        "qui a commencé à travailler dans l’entreprise le (jour/mois/année)",         // fr
        "che ha iniziato a lavorare presso l’impresa il (giorno/mese/anno)",          // it
        "que comenzó a trabajar en la empresa el (día/mes/año)",                      // es
        "som började arbeta på företaget den (dag/månad/år)",                         // sv
        "joka on aloittanut työt yrityksessä (päivä/kuukausi/vuosi)",                 // fi
        "kes alustas tööd ettevõttes (päev/kuu/aasta)",                               // et
        "kurš sācis strādāt uzņēmumā (diena/mēnesis/gads)",                           // lv
        "kuris pradėjo dirbti įmonėje (diena/mėnuo/metai)",                           // lt
        "som startede med at arbejde i virksomheden den (dag/måned/år)",              // da
        "die in dienst is getreden bij de onderneming op (dag/maand/jaar)",           // nl
        "que começou a trabalhar na empresa em (dia/mês/ano)",                        // pt
        "który rozpoczął pracę w przedsiębiorstwie dnia (dzień/miesiąc/rok)",         // pl
        "který začal pracovat v podniku dne (den/měsíc/rok)",                         // cs
        "ktorý začal pracovať v podniku dňa (deň/mesiac/rok)",                        // sk
        "ki je začel delati v podjetju dne (dan/mesec/leto)",                         // sl
        "aki a vállalkozásnál ekkor kezdett dolgozni (nap/hónap/év)",                 // hu
        "care a început să lucreze în cadrul întreprinderii la data de (zi/lună/an)", // ro
        "който е започнал работа в предприятието на (ден/месец/година)",              // bg
        "ο οποίος άρχισε να εργάζεται στην επιχείρηση στις (ημέρα/μήνας/έτος)",       // el
        "şirkette çalışmaya başladığı tarih (gün/ay/yıl)",                            // tr
    },
    // Period
    {
        "im Zeitraum",          // de
        "for the period",       // en
        "pour la période",      // fr
        "nel periodo",          // it
        "durante el período",   // es
        "under perioden",       // sv
        "ajanjaksona",          // fi
        "ajavahemikul",         // et
        "laikposmā",            // lv
        "laikotarpiu",          // lt
        "i perioden",           // da
        "in de periode",        // nl
        "no período",           // pt
        "w okresie",            // pl
        "v období",             // cs
        "v období",             // sk
        "v obdobju",            // sl
        "az alábbi időszakban", // hu
        "în perioada",          // ro
        "за периода",           // bg
        "για την περίοδο",      // el
        "aşağıdaki dönemde",    // tr
    },
    // From
    {
        "von (Uhrzeit/Tag/Monat/Jahr)",        // de
        "from (time/day/month/year)",          // en
        "du (heure/jour/mois/année)",          // fr
        "dal (ora/giorno/mese/anno)",          // it
        "desde (hora/día/mes/año)",            // es
        "från (timme/dag/månad/år)",           // sv
        "alkaen (tunti/päivä/kuukausi/vuosi)", // fi
        "alates (tund/päev/kuu/aasta)",        // et
        "no (stunda/diena/mēnesis/gads)",      // lv
        "nuo (valanda/diena/mėnuo/metai)",     // lt
        "fra (klokkeslæt/dag/måned/år)",       // da
        "van (uur/dag/maand/jaar)",            // nl
        "de (hora/dia/mês/ano)",               // pt
        "od (godzina/dzień/miesiąc/rok)",      // pl
        "od (hodina/den/měsíc/rok)",           // cs
        "od (hodina/deň/mesiac/rok)",          // sk
        "od (ura/dan/mesec/leto)",             // sl
        "kezdete (óra/nap/hónap/év)",          // hu
        "de la (ora/ziua/luna/anul)",          // ro
        "от (час/ден/месец/година)",           // bg
        "από (ώρα/ημέρα/μήνας/έτος)",          // el
        "başlangıç (saat/gün/ay/yıl)",         // tr
    },
    // To
    {
        "bis (Uhrzeit/Tag/Monat/Jahr)",          // de
        "to (time/day/month/year)",              // en
        "au (heure/jour/mois/année)",            // fr
        "al (ora/giorno/mese/anno)",             // it
        "hasta (hora/día/mes/año)",              // es
        "till (timme/dag/månad/år)",             // sv
        "päättyen (tunti/päivä/kuukausi/vuosi)", // fi
        "kuni (tund/päev/kuu/aasta)",            // et
        "līdz (stunda/diena/mēnesis/gads)",      // lv
        "iki (valanda/diena/mėnuo/metai)",       // lt
        "til (klokkeslæt/dag/måned/år)",         // da
        "tot (uur/dag/maand/jaar)",              // nl
        "a (hora/dia/mês/ano)",                  // pt
        "do (godzina/dzień/miesiąc/rok)",        // pl
        "do (hodina/den/měsíc/rok)",             // cs
        "do (hodina/deň/mesiac/rok)",            // sk
        "do (ura/dan/mesec/leto)",               // sl
        "vége (óra/nap/hónap/év)",               // hu
        "până la (ora/ziua/luna/anul)",          // ro
        "до (час/ден/месец/година)",             // bg
        "έως (ώρα/ημέρα/μήνας/έτος)",            // el
        "bitiş (saat/gün/ay/yıl)",               // tr
    },
    // SickLeave
    {
        "sich im Krankheitsurlaub befand.",    // de
        "was on sick leave.",                  // en
        "était en congé de maladie.",          // fr
        "era in congedo di malattia.",         // it
        "estaba de baja por enfermedad.",      // es
        "var sjukledig.",                      // sv
        "oli sairauslomalla.",                 // fi
        "oli haiguspuhkusel.",                 // et
        "bija slimības atvaļinājumā.",         // lv
        "buvo nedarbingumo atostogose.",       // lt
        "var sygemeldt.",                      // da
        "met ziekteverlof was.",               // nl
        "esteve de baixa por doença.",         // pt
        "przebywał na zwolnieniu chorobowym.", // pl
        "byl v pracovní neschopnosti.",        // cs
        "bol na nemocenskej.",                 // sk
        "bil na bolniškem dopustu.",           // sl
        "betegszabadságon volt.",              // hu
        "a fost în concediu medical.",         // ro
        "е бил в отпуск по болест.",           // bg
        "βρισκόταν σε άδεια ασθενείας.",       // el
        "hastalık izninde olduğunu,",          // tr
    },
    // AnnualLeave
    {
        "sich im Erholungsurlaub befand.",     // de
        "was on annual leave.",                // en
        "était en congé annuel.",              // fr
        "era in ferie annuali.",               // it
        "estaba de vacaciones anuales.",       // es
        "hade semester.",                      // sv
        "oli vuosilomalla.",                   // fi
        "oli korralisel puhkusel.",            // et
        "bija ikgadējā atvaļinājumā.",         // lv
        "buvo kasmetinėse atostogose.",        // lt
        "holdt årlig ferie.",                  // da
        "met jaarlijkse vakantie was.",        // nl
        "esteve em férias anuais.",            // pt
        "przebywał na urlopie wypoczynkowym.", // pl
        "čerpal dovolenou na zotavenou.",      // cs
        "čerpal dovolenku na zotavenie.",      // sk
        "bil na letnem dopustu.",              // sl
        "éves szabadságon volt.",              // hu
        "a fost în concediu de odihnă anual.", // ro
        "е бил в платен годишен отпуск.",      // bg
        "βρισκόταν σε ετήσια άδεια.",          // el
        "yıllık izinde olduğunu,",             // tr
    },
    // LeaveOrRest
    {
        "sich im Urlaub oder in Ruhezeit befand.",     // de
        "was on leave or rest.",                       // en
        "était en congé ou au repos.",                 // fr
        "era in congedo o a riposo.",                  // it
        "estaba de permiso o en período de descanso.", // es
        "var ledig eller hade vila.",                  // sv
        "oli lomalla tai lepäsi.",                     // fi
        "oli puhkusel või puhkeajal.",                 // et
        "bija atvaļinājumā vai atpūtā.",               // lv
        "buvo atostogose arba ilsėjosi.",              // lt
        "holdt fri eller hvilede.",                    // da
        "met verlof was of rust nam.",                 // nl
        "esteve de licença ou em repouso.",            // pt
        "przebywał na urlopie lub odpoczynku.",        // pl
        "měl volno nebo odpočíval.",                   // cs
        "mal voľno alebo odpočinok.",                  // sk
        "bil na dopustu ali počitku.",                 // sl
        "szabadságon vagy pihenőidőn volt.",           // hu
        "a fost în concediu sau în repaus.",           // ro
        "е бил в отпуск или почивка.",                 // bg
        "βρισκόταν σε άδεια ή ανάπαυση.",              // el
        "izinde veya dinlenmede olduğunu,",            // tr
    },
    // Exempted
    {
        "ein vom Anwendungbereich der Verordnung (EG) Nr. 561/2006 oder des AETR ausgenommenes Fahrzeug "
        "gelenkt",                                                                         // de
        "drove a vehicle exempted from the scope of Regulation (EC) No 561/2006 or AETR.", // en
        "conduisait un véhicule exclu du champ d’application du règlement (CE) no 561/2006 ou de l’AETR.", // fr
        "ha guidato un veicolo escluso dal campo di applicazione del regolamento (CE) n. 561/2006 o", // it
        "conducía un vehículo excluido del ámbito de aplicación del Reglamento (CE) nº 561/2006 o del AETR.", // es
        "körde ett fordon som inte omfattas av förordning (EG) nr 561/2006 eller AETR.", // sv
        "kuljetti ajoneuvoa, joka ei kuulu asetuksen (EY) N:o 561/2006 tai AETR-sopimuksen soveltamisalaan.", // fi
        "juhtis sõidukit, mis ei kuulu määruse (EÜ) nr 561/2006 või AETRi reguleerimisalasse.",    // et
        "vadīja transportlīdzekli, uz kuru neattiecas Regula (EK) Nr. 561/2006 vai AETR.",         // lv
        "vairavo transporto priemonę, kuriai netaikomas Reglamentas (EB) Nr. 561/2006 arba AETR.", // lt
        "førte et køretøj, der ikke er omfattet af forordning (EF) nr. 561/2006 eller AETR.",      // da
        "een voertuig bestuurde dat buiten het toepassingsgebied van Verordening (EG) nr. 561/2006 of de "
        "AETR valt.", // nl
        "conduziu um veículo excluído do âmbito de aplicação do Regulamento (CE) n.° 561/2006 ou do AETR.", // pt
        "prowadził pojazd wyłączony z zakresu stosowania rozporządzenia (WE) nr 561/2006 lub AETR.",   // pl
        "řídil vozidlo vyňaté z oblasti působnosti nařízení (ES) č. 561/2006 nebo dohody AETR.",       // cs
        "viedol vozidlo vyňaté z rozsahu pôsobnosti nariadenia (ES) č. 561/2006 alebo dohody AETR.",   // sk
        "vozil vozilo, izvzeto iz področja uporabe Uredbe (ES) št. 561/2006 ali AETR.",                // sl
        "az 561/2006/EK rendelet vagy az AETR hatálya alól mentesített járművet vezetett.",            // hu
        "a condus un vehicul exceptat de la aplicarea Regulamentului (CE) nr. 561/2006 sau a AETR.",   // ro
        "е управлявал превозно средство, изключено от обхвата на Регламент (ЕО) № 561/2006 или AETR.", // bg
        "οδηγούσε όχημα που εξαιρείται από το πεδίο εφαρμογής του κανονισμού (ΕΚ) αριθ. 561/2006 ή της "
        "συμφωνίας",                                                                           // el
        "(EC) 561/2006 sayılı Yönetmelik veya AETR kapsamı dışındaki bir aracı kullandığını,", // tr
    },
    // Exempted2
    {
        "hat.",               // de
        "",                   // en
        "",                   // fr
        "dell’accordo AETS.", // it
        "",                   // es
        "",                   // sv
        "",                   // fi
        "",                   // et
        "",                   // lv
        "",                   // lt
        "",                   // da
        "",                   // nl
        "",                   // pt
        "",                   // pl
        "",                   // cs
        "",                   // sk
        "",                   // sl
        "",                   // hu
        "",                   // ro
        "",                   // bg
        "AETR.",              // el
        "",                   // tr
    },
    // OtherWork
    {
        "andere Tätigkeiten als Lenktätigkeiten ausgeführt hat.",           // de
        "performed other work than driving.",                               // en
        "effectuait un travail autre que la conduite.",                     // fr
        "ha svolto un’attività diversa dalla guida.",                       // it
        "realizaba un trabajo distinto de la conducción.",                  // es
        "utförde annat arbete än körning.",                                 // sv
        "teki muuta työtä kuin ajoa.",                                      // fi
        "tegi muud tööd kui sõiduki juhtimine.",                            // et
        "veica citu darbu, kas nav transportlīdzekļa vadīšana.",            // lv
        "atliko kitą darbą nei vairavimas.",                                // lt
        "udførte andet arbejde end kørsel.",                                // da
        "ander werk dan rijden verrichtte.",                                // nl
        "exerceu uma actividade diferente da condução.",                    // pt
        "wykonywał inną pracę niż prowadzenie pojazdu.",                    // pl
        "vykonával jinou práci než řízení.",                                // cs
        "vykonával inú prácu ako vedenie vozidla.",                         // sk
        "opravljal drugo delo, ki ni vožnja.",                              // sl
        "vezetéstől eltérő munkát végzett.",                                // hu
        "a desfăşurat o altă activitate decât conducerea.",                 // ro
        "е извършвал работа, различна от управление на превозно средство.", // bg
        "εκτελούσε εργασία άλλη από την οδήγηση.",                          // el
        "sürüş dışında başka bir iş yaptığını,",                            // tr
    },
    // Available
    {
        "zur Verfügung stand.",                   // de
        "was available.",                         // en
        "était disponible.",                      // fr
        "era disponibile.",                       // it
        "estaba disponible.",                     // es
        "var tillgänglig.",                       // sv
        "oli valmiusajalla.",                     // fi
        "oli valmisolekus.",                      // et
        "bija pieejams.",                         // lv
        "buvo pasirengęs dirbti.",                // lt
        "var til rådighed.",                      // da
        "beschikbaar was.",                       // nl
        "esteve disponível.",                     // pt
        "pozostawał w gotowości.",                // pl
        "byl k dispozici.",                       // cs
        "bol k dispozícii.",                      // sk
        "bil na razpolago.",                      // sl
        "rendelkezésre állt.",                    // hu
        "a fost disponibil.",                     // ro
        "е бил на разположение.",                 // bg
        "ήταν διαθέσιμος.",                       // el
        "hazır beklemede olduğunu beyan ederim.", // tr
    },
    // PlaceDate
    {
        "Ort, Datum",         // de
        "Place, Date",        // en
        "Lieu, date",         // fr
        "Luogo, data",        // it
        "Lugar, fecha",       // es
        "Ort, datum",         // sv
        "Paikka, päivämäärä", // fi
        "Koht, kuupäev",      // et
        "Vieta, datums",      // lv
        "Vieta, data",        // lt
        "Sted, dato",         // da
        "Plaats, datum",      // nl
        "Local, data",        // pt
        "Miejscowość, data",  // pl
        "Místo, datum",       // cs
        "Miesto, dátum",      // sk
        "Kraj, datum",        // sl
        "Hely, dátum",        // hu
        "Locul, data",        // ro
        "Място, дата",        // bg
        "Τόπος, ημερομηνία",  // el
        "Yer, tarih",         // tr
    },
    // Signature
    {
        "Unterschrift",  // de
        "Signature",     // en
        "Signature",     // fr
        "Firma",         // it
        "Firma",         // es
        "Underskrift",   // sv
        "Allekirjoitus", // fi
        "Allkiri",       // et
        "Paraksts",      // lv
        "Parašas",       // lt
        "Underskrift",   // da
        "Handtekening",  // nl
        "Assinatura",    // pt
        "Podpis",        // pl
        "Podpis",        // cs
        "Podpis",        // sk
        "Podpis",        // sl
        "Aláírás",       // hu
        "Semnătura",     // ro
        "Подпис",        // bg
        "Υπογραφή",      // el
        "İmza",          // tr
    },
    // Confirm1
    {
        "Ich, der Fahrer/die Fahrerin bestätige, dass ich im vorstehend genannten Zeitraum kein unter den "
        "Anwendungsbereich", // de
        "I, the driver, confirm that I have not been driving a vehicle falling under the scope of Regulation "
        "(EC) No. 561/2006 or", // en
        "Je, soussigné(e), conducteur/conductrice, confirme ne pas avoir conduit de véhicule relevant du "
        "champ d’application du", // fr
        "Io sottoscritto/a, conducente, confermo di non aver guidato alcun veicolo rientrante nel campo di "
        "applicazione del", // it
        "Yo, el conductor, confirmo que durante el período mencionado no he conducido ningún vehículo "
        "incluido en el", // es
        "Jag, föraren, bekräftar att jag under ovannämnda period inte har kört något fordon som omfattas av "
        "förordning (EG)", // sv
        "Minä, kuljettaja, vahvistan, etten ole edellä mainittuna ajanjaksona kuljettanut ajoneuvoa, joka "
        "kuuluu", // fi
        "Mina, juht, kinnitan, et ma ei ole eespool nimetatud ajavahemikul juhtinud sõidukit, mis kuulub "
        "määruse (EÜ)", // et
        "Es, vadītājs, apliecinu, ka iepriekš minētajā laikposmā neesmu vadījis transportlīdzekli, uz kuru "
        "attiecas", // lv
        "Aš, vairuotojas, patvirtinu, kad minėtu laikotarpiu nevairavau transporto priemonės, kuriai "
        "taikomas Reglamentas (EB)", // lt
        "Jeg, føreren, bekræfter, at jeg i den ovennævnte periode ikke har ført et køretøj, der er omfattet "
        "af forordning (EF)", // da
        "Ik, de bestuurder, bevestig dat ik in de bovengenoemde periode geen voertuig heb bestuurd dat "
        "binnen het", // nl
        "Eu, condutor, confirmo que não conduzi um veículo abrangido pelo âmbito de aplicação do Regulamento "
        "(CE)", // pt
        "Ja, kierowca, potwierdzam, że w wyżej wymienionym okresie nie prowadziłem pojazdu objętego zakresem "
        "stosowania", // pl
        "Já, řidič, potvrzuji, že jsem v uvedeném období neřídil vozidlo spadající do oblasti působnosti "
        "nařízení (ES)", // cs
        "Ja, vodič, potvrdzujem, že som v uvedenom období neviedol vozidlo patriace do rozsahu pôsobnosti "
        "nariadenia (ES)", // sk
        "Jaz, voznik, potrjujem, da v zgoraj navedenem obdobju nisem vozil vozila, ki spada na področje "
        "uporabe Uredbe (ES)", // sl
        "Alulírott járművezető megerősítem, hogy a fent említett időszakban nem vezettem az 561/2006/EK "
        "rendelet vagy", // hu
        "Subsemnatul, şofer, confirm că în perioada menţionată mai sus nu am condus un vehicul care intră "
        "sub incidenţa", // ro
        "Аз, водачът, потвърждавам, че през посочения по-горе период не съм управлявал превозно средство, "
        "попадащо", // bg
        "Εγώ, ο οδηγός, επιβεβαιώνω ότι κατά την προαναφερθείσα περίοδο δεν οδήγησα όχημα που εμπίπτει στο "
        "πεδίο", // el
        "Ben, sürücü, yukarıda belirtilen dönemde (EC) 561/2006 sayılı Yönetmelik veya AETR kapsamına giren "
        "bir araç", // tr
    },
    // Confirm2
    {
        "der Verordnung (EG) Nr. 561/2006 odes des AETR fallendes Fahrzeug gelenkt habe.", // de
        "AETR during the period mentioned above.",                                         // en
        "règlement (CE) no 561/2006 ou de l’AETR pendant la période susmentionnée.",       // fr
        "regolamento (CE) n. 561/2006 o dell’accordo AETS durante il periodo suindicato.", // it
        "ámbito de aplicación del Reglamento (CE) nº 561/2006 o del AETR.",                // es
        "nr 561/2006 eller AETR.",                                                         // sv
        "asetuksen (EY) N:o 561/2006 tai AETR-sopimuksen soveltamisalaan.",                // fi
        "nr 561/2006 või AETRi reguleerimisalasse.",                                       // et
        "Regula (EK) Nr. 561/2006 vai Eiropas nolīgums par transportlīdzekļu apkalpes darbu starptautiskajos "
        "autopārvadājumos",                                                     // lv
        "Nr. 561/2006 arba AETR.",                                              // lt
        "nr. 561/2006 eller AETR.",                                             // da
        "toepassingsgebied van Verordening (EG) nr. 561/2006 of de AETR valt.", // nl
        "n.° 561/2006 ou do AETR durante o período acima referido.",            // pt
        "rozporządzenia (WE) nr 561/2006 lub AETR.",                            // pl
        "č. 561/2006 nebo dohody AETR.",                                        // cs
        "č. 561/2006 alebo dohody AETR.",                                       // sk
        "št. 561/2006 ali AETR.",                                               // sl
        "az AETR hatálya alá tartozó járművet.",                                // hu
        "Regulamentului (CE) nr. 561/2006 sau a AETR.",                         // ro
        "в обхвата на Регламент (ЕО) № 561/2006 или AETR.",                     // bg
        "εφαρμογής του κανονισμού (ΕΚ) αριθ. 561/2006 ή της συμφωνίας AETR.",   // el
        "kullanmadığımı teyit ederim.",                                         // tr
    },
    // Confirm3
    {
        "",        // de
        "",        // en
        "",        // fr
        "",        // it
        "",        // es
        "",        // sv
        "",        // fi
        "",        // et
        "(AETR).", // lv
        "",        // lt
        "",        // da
        "",        // nl
        "",        // pt
        "",        // pl
        "",        // cs
        "",        // sk
        "",        // sl
        "",        // hu
        "",        // ro
        "",        // bg
        "",        // el
        "",        // tr
    },
    // DriverSignature
    {
        "Unterschrift des Fahrers/der Fahrerin",     // de
        "Signature of the driver",                   // en
        "Signature du conducteur/de la conductrice", // fr
        "Firma del conducente",                      // it
        "Firma del conductor",                       // es
        "Förarens underskrift",                      // sv
        "Kuljettajan allekirjoitus",                 // fi
        "Juhi allkiri",                              // et
        "Transportlīdzekļa vadītāja paraksts",       // lv
        "Vairuotojo parašas",                        // lt
        "Førerens underskrift",                      // da
        "Handtekening van de bestuurder",            // nl
        "Assinatura do condutor",                    // pt
        "Podpis kierowcy",                           // pl
        "Podpis řidiče",                             // cs
        "Podpis vodiča",                             // sk
        "Podpis voznika",                            // sl
        "A járművezető aláírása",                    // hu
        "Semnătura şoferului",                       // ro
        "Подпис на водача",                          // bg
        "Υπογραφή του οδηγού",                       // el
        "Sürücünün imzası",                          // tr
    },
};

} // namespace

// Returns a pointer into the constant table, so the text stays valid for the whole run and must
// not be freed. The bytes are UTF-8 and have to be decoded as such before printing. The Exempted2
// row gives "dell’accordo AETS." for Italian, column 3, and an empty string for English, column 1.
// Confirm3 has text only for Latvian, column 8, and LicenceWord is empty for Bulgarian, column 19.
// A caller printing optional rows should therefore test for an empty text, or it may leave a blank
// line in the form.
const char* AttActFormText(TAttActText row, AttestLanguage language) {
    // Both comparisons form the condition, since ?: binds more loosely than && and <. They come
    // before the table is indexed, so a row or language at or past its count gives the same empty
    // string as an entry without wording, and a caller cannot tell the two apart. The counts also
    // size the table, which keeps the check and the array in step when either grows. A new row or
    // column still needs its texts: entries left out at the end of an initializer become null
    // pointers, not empty strings, and would be returned as such.
    return row < aftCount && language < AttestLanguageCount ? FormTexts[row][language] : "";
}

} // namespace qelm
