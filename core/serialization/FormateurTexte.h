#pragma once
// Formatters that put values into readable text instead of bytes.
//
// TCustomFormateurTexte turns every simple value into one text token and
// writes the tokens back to back, in the formatter's encoding, with nothing
// between them; the header goes in front of the first token of an empty
// stream. TFormateurTexte writes one indented line per value, for journals
// and traces; it cannot read values back (its tokens read as empty).
// TCacheFormateurFichierTexte keeps one such formatter open on a journal
// file. The XML form is in FormateurXml.h.
//
//   TCacheFormateurFichierTexte cache(u"Journal"_s);
//   Ref<IFormatter> f = cache.GetFormateur(nomFichier);
//   f->DebutEcritureStructure(u"Cours"_s);   // "Cours" CR LF
//   f->EcrireEntier(3);                      // "  3" CR LF
//   f->FinEcritureStructure();
//
// Tokens: Booleans "true"/"false"; integers in decimal; floats in the
// general form with "." and up to 15 significant digits; date-times in
// ISO 8601 with milliseconds and the local offset ("0" for the value 0);
// GUIDs braced in upper case; enumerations by the name of their value.

#include "core/serialization/FormateurBase.h"

#include "compat/rtl/Format.h"

namespace RS_FormateurTexte {
CV_RESOURCESTRING(FormateurTexte, SPasBooleen, "'%s' n'est pas une valeur booléenne")
CV_RESOURCESTRING(FormateurTexte, SNombreCaracteres, "L'expression \"%s\" n'a pas le nombre de caractères attendu.")
CV_RESOURCESTRING(FormateurTexte, SPasDateHeure, "'%s' n'est pas une date et heure correcte")
} // namespace RS_FormateurTexte

class TCustomFormateurTexte : public TCustomFormateur
{
    CV_CLASSE(TCustomFormateurTexte, TCustomFormateur)

    // Strings in UTF-8 unless another encoding is given.
    TCustomFormateurTexte(TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, const QString& AEntete,
                          TLiberation ALiberation = TLiberation::ALaDerniereReference);

    // Enumerations travel by the names of their values (compared without
    // regard to case when read); the other kinds as in every formatter.
    Integer Write(const void* AValeur, PTypeInfo ATypeInfo) override;
    Integer Read(void* AValeur, PTypeInfo ATypeInfo) override;

    // One token out: the header first when the stream is at its start, then
    // the text in the formatter's encoding, without byte-order mark. Answers
    // the bytes written; a short write raises EWriteError, or answers -1
    // with errors off.
    virtual Integer EcrireJeton(const QString& AJeton);
    // One token in. Here nothing is read and the token is empty.
    virtual Integer LireJeton(QString& AJeton);

    using IFormateurTypesSimples::LireBooleen;
    Integer EcrireBooleen(TBooleenOctet AValeur) override;
    Integer LireBooleen(TBooleenOctet& AValeur) override;
    Integer EcrireShortInt(ShortInt AValeur) override;
    Integer LireShortInt(ShortInt& AValeur) override;
    Integer EcrireSmallInt(SmallInt AValeur) override;
    Integer LireSmallInt(SmallInt& AValeur) override;
    Integer EcrireLongInt(Integer AValeur) override;
    Integer LireLongInt(Integer& AValeur) override;
    Integer EcrireInt64(Int64 AValeur) override;
    Integer LireInt64(Int64& AValeur) override;
    Integer EcrireByte(Byte AValeur) override;
    Integer LireByte(Byte& AValeur) override;
    Integer EcrireWord(Word AValeur) override;
    Integer LireWord(Word& AValeur) override;
    Integer EcrireLongWord(LongWord AValeur) override;
    Integer LireLongWord(LongWord& AValeur) override;
    Integer EcrireUInt64(UInt64 AValeur) override;
    Integer LireUInt64(UInt64& AValeur) override;
    Integer EcrireSingle(float AValeur) override;
    Integer LireSingle(float& AValeur) override;
    Integer EcrireDouble(double AValeur) override;
    Integer LireDouble(double& AValeur) override;
    Integer EcrireDateTime(TDateTime AValeur) override;
    Integer LireDateTime(TDateTime& AValeur) override;
    Integer EcrireChar(WideChar AValeur) override;
    Integer LireChar(WideChar& AValeur) override;
    Integer EcrireString(const QString& AValeur) override;
    Integer LireString(QString& AValeur) override;
    Integer EcrireGUID(const TGUID& AValeur) override;
    Integer LireGUID(TGUID& AValeur) override;

    const QString& Entete() const { return FEntete; }
    // The number settings of the tokens: "." as decimal separator.
    const TFormatSettings& ReglagesNombres() const { return FReglagesNombres; }

protected:
    // -1, or EWriteError when errors raise.
    Integer EchecEcriture();

    TFormatSettings FReglagesNombres;
    QString FEntete;
};

// One line per value: the current indentation, the token, CR LF. A
// structure writes its name as a line and indents what it holds by one
// unit. Reading gives empty tokens: only the indentation follows the
// structures.
class TFormateurTexte : public TCustomFormateurTexte
{
    CV_CLASSE(TFormateurTexte, TCustomFormateurTexte)

    TFormateurTexte(TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, const QString& AEntete,
                    const QString& AUniteIndentation, TLiberation ALiberation = TLiberation::ALaDerniereReference);

    Integer EcrireJeton(const QString& AJeton) override;

    // The name's line; answers its count.
    Integer DebutEcritureStructure(const QString& ANom) override;
    // The three others only move the indentation and answer 0.
    Integer DebutLectureStructure(const QString& ANom) override;
    Integer FinEcritureStructure() override;
    Integer FinLectureStructure() override;

    const QString& UniteIndentation() const { return FUniteIndentation; }
    const QString& Indentation() const { return FIndentation; }

private:
    void Indenter();
    void Desindenter();

    QString FUniteIndentation;
    QString FIndentation;
};

// Keeps one text formatter open on a journal file: asked for another file,
// it closes the current one and opens the new one at its end, creating it
// empty when missing, so that the header goes only into a new file.
class TCacheFormateurFichierTexte : public TObject
{
    CV_CLASSE(TCacheFormateurFichierTexte, TObject)

    explicit TCacheFormateurFichierTexte(const QString& AEntete);
    ~TCacheFormateurFichierTexte() override;
    TCacheFormateurFichierTexte(const TCacheFormateurFichierTexte&) = delete;
    TCacheFormateurFichierTexte& operator=(const TCacheFormateurFichierTexte&) = delete;

    // The same formatter while the name does not change. A file that cannot
    // be created or opened raises EFCreateError / EFOpenError and leaves the
    // cache holding no file.
    Ref<IFormatter> GetFormateur(const QString& ANomFichier);

    const QString& NomFichier() const { return FNomFichier; }

private:
    QString FEntete;
    QString FNomFichier;
    // A caller may keep its reference a little longer; the file closes with
    // the last one.
    Ref<IFormatter> FFormateur;
};
