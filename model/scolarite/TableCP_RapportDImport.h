#pragma once
// The reports of imports and exports: detailed import reports, archives of
// imported files and export results, with the names of their files.

#include "model/scolarite/TableCP_RapportDImport.decl.h"

// The kind of external file of reports and archives.
inline constexpr Cardinal CGenreFichierExterneRapportDImport = 8;

class TXiRapportDImport : public TXiRapportDImport_Base
{
    CV_CLASSE(TXiRapportDImport, TXiRapportDImport_Base)

    using TXiRapportDImport_Base::TXiRapportDImport_Base;

    static QString NomFichierRapportDetaille(const QString& ALibelle) { return ALibelle + QStringLiteral(".xml"); }
    // "A" (automatic) or "M", the kind of source ("ASCII" for text and
    // clipboard, "LDAP", "SQL", else the value's name), then the label.
    static QString NomArchive(Byte AGenre, bool AAuto, const QString& ALibelle);
    static QString NomFichierArchive(Byte AGenre, bool AAuto, const QString& ALibelle)
    {
        return NomArchive(AGenre, AAuto, ALibelle) + QStringLiteral(".zip");
    }
    // The earliest report of that key of each kind; 0 when none.
    Cardinal NumeroArchiveImport(Integer AGenre, bool AAuto, const QString& ALibelle) const
    {
        return PremierRapportDeCle(TypeGenreRapportImportExport::tgrieRapportImportArchive, AAuto, AGenre, ALibelle);
    }
    Cardinal NumeroRapportExport(Integer AGenre, bool AAuto, const QString& ALibelle) const
    {
        return PremierRapportDeCle(TypeGenreRapportImportExport::tgrieRapportExport, AAuto, AGenre, ALibelle);
    }
    // The report exists and the store holds a report file at the name of
    // its external file.
    bool FichierPresent(Cardinal ANumero) const;
};
