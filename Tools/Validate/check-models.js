// Validates every baked model under a folder and lists each error; exits 1 when any file has one.
// Usage: node check-models.js ASSET_FOLDER
const validator = require('gltf-validator');
const fs = require('fs');
const path = require('path');

function models(folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap(entry => {
        const full = path.join(folder, entry.name);
        if (entry.isDirectory())
            return models(full);
        return entry.name.endsWith('.glb') ? [full] : [];
    });
}

(async () => {
    const files = models(process.argv[2]);
    let failed = 0;
    for (const file of files) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {uri: file});
        if (report.issues.numErrors === 0)
            continue;
        ++failed;
        for (const message of report.issues.messages.filter(m => m.severity === 0).slice(0, 5))
            console.log(`${file}: ${message.code} at ${message.pointer}: ${message.message}`);
    }
    console.log(`${files.length} models checked, ${failed} with errors`);
    process.exit(files.length === 0 || failed > 0 ? 1 : 0);
})();
